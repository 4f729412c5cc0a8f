#pragma once

#include "ui/controls/GUITimer.h"
#include "ui/screens/GUIScreen.h"
#include "ui/screens/IGUIScreenBackButton.h"

#include <deque>
#include <optional>

class GUIBackground;
class GUIHomeScreenBasket;
class GUIHomeScreenEgg;
class GUIHomeScreenMother;
class GUIHomeScreenObject;
class GUIHomeScreenPenguin;
class GUILayoutCell;
class GUIPenguinDad;
class PenguinCoinControl;
class spxTextMesh;
class spxUIItem;

// The family at its nest, where the father brings eggs and food, and the eggs hatch. It is rebuilt from the saved game
// at every showing.
class GUIHomeScreen : public GUIScreen, public IGUIScreenBackButton {
public:
    static void Describe(engine::Fields<GUIHomeScreen>& fields);

    // The basket has been put down.
    static inline engine::Event<> OnNeedToEat;

    void Show(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void Hide(Callback onFinished = {}, bool immediately = false, float delay = 0, bool callInvokes = true) override;
    void ApplyBackAction() override;

    engine::Ref<PenguinCoinControl> PenguinCoinTemplate() const { return penguinCoinTemplate; }

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;
    void TouchManager_AndroidEscapeEvent() override;

private:
    // An errand of the father's. It calls its argument when the next one may start.
    struct DadTasks {
        engine::Action<engine::Action<>> taskAction;
    };

    static bool IsNeedToBringEgg();
    static bool IsNeedToBringBasket();
    static bool IsFinalEggPicked();
    static void SetTime(int time, engine::Ref<spxTextMesh> textLabel);

    void InitializeFamily();
    void ShowBornedPenguins(bool isBornedNow);
    void RefreshNest();
    void PrintPickedEggsCount();

    void AddTask(DadTasks task);
    void StartTask();
    void BringEgg(engine::Action<> done);
    void BringBasket(engine::Action<> done);
    void EatAll();

    void InitializeTimer();
    void TournamentTimer_OnTimerChanged(int timeInSeconds);
    void ProcessPenguinBorn();
    void ShowEggPopup();

    void StartButton_OnClick();
    void GUIEggPopup_OnPenguinBorned();
    void CustomGUI_OnDebugGUI();

    engine::Ref<spxUIItem> startButton;
    engine::Ref<GUIBackground> backgroundSkyTemplate;
    engine::Ref<GUILayoutCell> skyRootCell;
    engine::Ref<GUIControl> showHideControl;
    engine::Ref<spxTextMesh> eggCounterLabel;
    engine::Ref<spxTextMesh> timerLabel;
    engine::Ref<GUIControl> timerControl;
    float popupShowDelay = 1; // seconds from the end of the incubation to the egg popup
    std::vector<engine::Ref<GUIHomeScreenPenguin>> penguinsList;
    engine::Ref<GUIHomeScreenMother> motherPenguin;
    engine::Ref<GUIPenguinDad> dadPenguin;
    engine::Ref<GUIHomeScreenEgg> nestWithEgg;
    engine::Ref<GUIHomeScreenObject> leaves;
    engine::Ref<GUIHomeScreenBasket> basket;
    engine::Ref<PenguinCoinControl> penguinCoinTemplate;

    engine::Ref<GUIBackground> backgroundSky;
    std::optional<GUITimer> eggTimer;
    std::deque<DadTasks> dadTasks;
    std::optional<DadTasks> actualDadTask;
};
