#pragma once

#include "engine/base/Guid.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

#include <string>
#include <vector>

// Something in a popup that answers each tap with an effect and a sound.
class GUICrashableObject : public engine::Component {
public:
    static void Describe(engine::Fields<GUICrashableObject>& fields);

    // For its popup to call once it has begun to show.
    virtual void Initialize() {}
    // The hit lands at a random point of the tap area, wherever the finger was.
    virtual void ProcessTap(engine::Vector3 tapPosition);

protected:
    void Awake() override;

    engine::Vector3 RandomTapPosition() const;
    engine::Vector3 FXScale() const;

private:
    void PlayHitEffect(engine::Vector3 tapPosition);
    void PlayHitSound();

    engine::Bounds tapBounds; // doubled on retina
    std::vector<std::string> tapAudioKeys;
    std::string tapEffect;
    engine::Vector3 fxScale; // zero stands for the interface's multiplier

    engine::Guid previousAudioGuid;
};
