#pragma once

#include "screens/home/GUICrashableObject.h"
#include "screens/home/SoundGroup.h"

namespace engine {
class Skeleton;
}

// What one tap plays, and what loops after it.
struct PinataAnimatioSequenceInfo {
    static void Describe(engine::Fields<PinataAnimatioSequenceInfo>& fields);

    std::string idleAnimation;
    std::string tapAnimation; // may be empty
};

// The egg's and the piñata's common life: it appears, calls for help, gives way tap by tap, and bursts.
class GUITapSequenceObject : public GUICrashableObject {
public:
    // A subclass adds `skeleton`, under a name of its own.
    static void Describe(engine::Fields<GUITapSequenceObject>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void Initialize() override;
    void ProcessTap(engine::Vector3 tapPosition) override;

protected:
    // An override calls this too.
    void OnEnable() override;
    void Update() override;

    // The start and the end of finalTapAnimation.
    virtual void OnFinalTap() {}
    virtual void OnBurst() = 0;
    // Once, where this object is, but outliving it.
    void PlayBurstEffect(std::string_view effectName) const;

    engine::Ref<engine::Skeleton> skeleton;

private:
    int StepCount() const { return static_cast<int>(animationSequence.size()); }
    void PlayThenLoop(const std::string& once, const std::string& loop);
    void CallForHelp();

    std::string appearAnimation; // may be empty
    std::string idleAnimation;
    std::vector<PinataAnimatioSequenceInfo> animationSequence;
    std::string finalTapAnimation;
    std::vector<std::string> helpAudioKeys;
    float timeToWaitHelpAudio = 2; // seconds

    int currentTapCount = 0;
    float timer = 0; // seconds since the last tap or call
    SoundGroup helpSoundsGuids;
};
