#pragma once

#include "screens/home/GUITapSequenceObject.h"

// The piñata that is tapped until it bursts.
class GUIPinata : public GUITapSequenceObject {
public:
    static void Describe(engine::Fields<GUIPinata>& fields);

    static inline engine::Event<> OnPinataCrashed;

    void Initialize() override;

protected:
    void OnFinalTap() override;
    void OnBurst() override;

private:
    void StartShine();
};
