#pragma once

#include "core/vibration/VibrationType.h"
#include "engine/base/Guid.h"
#include "progression/rewards/RouletteManager.h"
#include "ui/screens/GUIScreen.h"

namespace engine {
class Skeleton;
struct ClipEvent;
struct TrackEntry;
} // namespace engine
class GUILayoutCell;
class GUILayouter;
class GUIRouletteSlot;
class spxTextMesh;

// The wheel that a chest opens. The prizes are drawn before it turns, and its clip always stops on the Winner slot;
// the clip's events then reveal the prize, pay it and lead back to the menu.
class GUIRouletteScreen : public GUIScreen {
public:
    static constexpr const char* SPIN_EVENT_SWITCH_SOUND = "Switch_Sound";
    static constexpr const char* SPIN_EVENT_FADE_START = "Fade_Start";
    static constexpr const char* SPIN_EVENT_END = "Spin_End";
    static constexpr float WON_LABEL_MINIMAL_WIDTH = 200;

    static void Describe(engine::Fields<GUIRouletteScreen>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;

    // For a debug panel to call: buttons that replay the spin.
    void CustomGUI_OnDebugGUI();

protected:
    void OnEnable() override;

private:
    void StartSpin();
    void InitializeSlots();
    void InitializeTextLabels();
    std::string PrizeText() const;

    void RouletteAnimation_Event(const engine::TrackEntry& trackEntry, const engine::ClipEvent& event);
    void PlaySwitch();
    void RevealPrize();
    engine::Routine RoutineOpenReward();

    std::vector<RouletteSlotInfo> slotsInfo;
    engine::Ref<GUIRouletteSlot> slotTemplate;
    engine::Ref<engine::Skeleton> rouletteAnimation;
    std::string spinAnimationName;
    float timeOpen = 1; // seconds from paying to leaving
    engine::Ref<spxTextMesh> wonLabel;
    engine::Ref<GUILayouter> wonLabelParentLayouter;
    engine::Ref<GUILayoutCell> wonTiledSpriteCell;
    engine::Ref<GUIControl> hideControl; // shown after the next, when the wheel has stopped
    engine::Ref<GUIControl> hideDescriptionControl;
    engine::Ref<GUIControl> fadeControl; // covers the screen's entrance
    VibrationType switchSlotVibrationType = VibrationType::None;

    std::vector<engine::Ref<GUIRouletteSlot>> cachedSlots;
    engine::Ref<GUIRouletteSlot> rewardSlot;
    engine::Guid rouletteSpingGuid;
};
