#pragma once

#include "core/scheduling/Timer.h"
#include "ui/popups/GUIPopup.h"

class spxProgressBar;
class spxTextMesh;

// Offers one more shot after a lost match, for a few seconds.
class GUIRevivePopup : public GUIPopup {
public:
    static void Describe(engine::Fields<GUIRevivePopup>& fields);

    // Once, before it hides: whether the shot was taken, and whether it was a free one.
    static inline engine::Event<bool, bool> OnReviveResult;

    // With the counter it gives one of the day's free shots; without, one for a video.
    void Init(bool withCounter);

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

protected:
    void OnEnable() override;
    void Update() override;
    void CloseButton_OnClick() override { Answer(false); }

private:
    void ReviveButton_OnClick();
    void Answer(bool isRevive);

    engine::Ref<spxUIItem> reviveButton;
    engine::Ref<spxTextMesh> countReviveLabel;
    engine::Ref<engine::SceneObject> countReviveBlock;
    engine::Ref<engine::SceneObject> videoBlock; // shown in its place
    engine::Ref<spxProgressBar> progressBar;
    float skipTime = 3; // seconds of real time

    Timer popupTimer; // runs until the player has chosen
    bool isWithCounter = false;
    bool isAnswered = false;
};
