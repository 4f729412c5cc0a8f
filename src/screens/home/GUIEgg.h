#pragma once

#include "screens/home/GUITapSequenceObject.h"

// The egg that the player taps open.
class GUIEgg : public GUITapSequenceObject {
public:
    static void Describe(engine::Fields<GUIEgg>& fields);
    void Validate(engine::ContentCheck& check) const override;

    static inline engine::Event<> OnEggCrashed;

protected:
    void OnEnable() override;
    void OnBurst() override { OnEggCrashed.Raise(); }

private:
    std::string blowEventName; // where the shell flies apart
};
