/*
 * Sets up the nest, the father's errands, the chicks and the egg countdown at each Show. Errands
 * go through a queue and run one at a time. When the countdown ends, or was already over, the egg
 * popup opens after popupShowDelay; its OnPenguinBorned event then refreshes the nest and the
 * chicks and starts the countdown for the next egg, as long as EggManager has one incubating. Hide
 * drops the countdown and cancels a popup that is still waiting.
 */
#include "screens/home/GUIHomeScreen.h"

#include "core/audio/SoundManager.h"
#include "core/scheduling/Scheduler.h"
#include "engine/host/ImmediateGui.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "progression/rewards/EggManager.h"
#include "progression/stats/StatsManager.h"
#include "screens/home/GUIEggPopup.h"
#include "screens/home/family/GUIHomeScreenBasket.h"
#include "screens/home/family/GUIHomeScreenEgg.h"
#include "screens/home/family/GUIHomeScreenMother.h"
#include "screens/home/family/GUIHomeScreenPenguin.h"
#include "screens/home/family/GUIPenguinDad.h"
#include "screens/ingame/PenguinCoinControl.h"
#include "ui/CustomGUI.h"
#include "ui/controls/GUIBackground.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUIScreenManager.h"
#include "ui/text/spxTextMesh.h"

#include <cmath>
#include <fmt/format.h>

using namespace engine;

void GUIHomeScreen::Describe(Fields<GUIHomeScreen>& fields) {
    fields.Base<GUIScreen>();
    fields.Add("startButton", &GUIHomeScreen::startButton).Required();
    fields.Add("backgroundSkyTemplate", &GUIHomeScreen::backgroundSkyTemplate).Required();
    fields.Add("skyRootCell", &GUIHomeScreen::skyRootCell).Required();
    fields.Add("showHideControl", &GUIHomeScreen::showHideControl).Required();
    fields.Add("eggCounterLabel", &GUIHomeScreen::eggCounterLabel).Required();
    fields.Add("timerLabel", &GUIHomeScreen::timerLabel).Required();
    fields.Add("timerControl", &GUIHomeScreen::timerControl).Required();
    fields.Add("popupShowDelay", &GUIHomeScreen::popupShowDelay);
    fields.Add("penguinsList", &GUIHomeScreen::penguinsList);
    fields.Add("motherPenguin", &GUIHomeScreen::motherPenguin).Required();
    fields.Add("dadPenguin", &GUIHomeScreen::dadPenguin).Required();
    fields.Add("nestWithEgg", &GUIHomeScreen::nestWithEgg).Required();
    fields.Add("leaves", &GUIHomeScreen::leaves).Required();
    fields.Add("basket", &GUIHomeScreen::basket).Required();
    fields.Add("penguinCoinTemplate", &GUIHomeScreen::penguinCoinTemplate).Required();
}

void GUIHomeScreen::OnEnable() {
    GUIScreen::OnEnable();
    Listen(startButton->OnClick, &GUIHomeScreen::StartButton_OnClick);
    Listen(GUIEggPopup::OnPenguinBorned, &GUIHomeScreen::GUIEggPopup_OnPenguinBorned);
    Listen(GUIPenguinDad::OnDadDisappear, &GUIHomeScreen::RefreshNest);
    Listen(GUIPenguinDad::OnNeedChangeScreenBasket, &GUIHomeScreen::EatAll);
    Listen(GUIHomeScreenObject::OnObjectStartInteractFood, [this] { basket->StartEating(); });
    Listen(CustomGUI::OnDebugGUI(), &GUIHomeScreen::CustomGUI_OnDebugGUI);
}

void GUIHomeScreen::Start() {
    backgroundSky = Instantiate(backgroundSkyTemplate, skyRootCell->GetTransform());
    backgroundSky->GetTransform()->SetLocalPosition({});
    backgroundSky->InitLayer(skyRootCell, true);
}

void GUIHomeScreen::Update() {
    const float deltaTime = Time::DeltaTime();
    // The sky exists only once Start has run, and scrolls only when its layer is initialized.
    if (backgroundSky && backgroundSky->IsInitialized()) {
        backgroundSky->UpdateLayer({deltaTime, 0});
        backgroundSky->CheckBackgroundWidth(deltaTime);
    }
    if (eggTimer)
        eggTimer->UpdateTimer(deltaTime);
}

void GUIHomeScreen::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIScreen::Show(onFinished, immediately, delay, callInvokes);
    basket->Show(false);
    SoundManager::Instance()->MuteSoundsForCategory(MusicCategory::InGame);
    showHideControl->Show();
    // Must come before ShowBornedPenguins: this switches every chick off, and that one switches
    // the hatched ones back on.
    InitializeFamily();
    // InitializeTimer brings it back only if an egg still has time to run.
    timerControl->HideImmediately();

    // When an egg is still to be brought, the nest is not refreshed here. That waits for
    // OnDadDisappear, so the nest does not show the egg ahead of its delivery.
    if (IsNeedToBringEgg())
        AddTask({{this, &GUIHomeScreen::BringEgg}});
    else if (EggManager::Instance()->PendingEggsCount() > 0)
        RefreshNest();
    // Queued after the egg, so when both are due the egg comes first.
    if (IsNeedToBringBasket())
        AddTask({{this, &GUIHomeScreen::BringBasket}});

    InitializeTimer();
    ShowBornedPenguins(false);
}

void GUIHomeScreen::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // An egg that is due waits for the next visit: its popup must not open over another screen.
    eggTimer.reset();
    Scheduler::Instance()->UnscheduleMethod(this, {this, &GUIHomeScreen::ShowEggPopup});

    showHideControl->Hide();
    for (const Ref<GUIHomeScreenPenguin>& penguin : penguinsList)
        penguin->Deinitialize();
    GUIScreen::Hide(onFinished, immediately, delay, callInvokes);
}

// Compares the eggs picked up with the number noted at the last delivery. With 3 picked up and 1
// noted, one errand is due; BringEgg then notes 3, so a single trip covers both new eggs.
bool GUIHomeScreen::IsNeedToBringEgg() {
    const int picked = EggManager::Instance()->PickedUpEggNumber();
    return picked > 0 && StatsManager::GameStats().PreviousEggIndexInScreen() < picked;
}

bool GUIHomeScreen::IsNeedToBringBasket() {
    return StatsManager::GameStats().IsNeedToFeedFamily();
}

// Picking up the last egg is not enough, as it must also have hatched. With 10 eggs in the list,
// 10 picked up and 1 pending gives false; once that one hatches and the pending count is 0, it
// gives true.
bool GUIHomeScreen::IsFinalEggPicked() {
    const Ref<EggManager> eggs = EggManager::Instance();
    return eggs->PendingEggsCount() == 0 && eggs->PickedUpEggNumber() == std::ssize(eggs->EggList());
}

void GUIHomeScreen::InitializeFamily() {
    dadPenguin->Initialize();
    motherPenguin->Initialize(true, this);
    nestWithEgg->Initialize(false, this);
    leaves->Initialize(true, nullptr);
    for (const Ref<GUIHomeScreenPenguin>& penguin : penguinsList) {
        penguin->Initialize(false, this);
        penguin->Owner()->SetActive(false);
    }
}

// Takes the first HatchedEggsCount entries of EggList as the hatched ones, so the list's order is
// the order of hatching. With 3 hatched and isBornedNow set, the chicks of entries 0 to 2 are made
// visible and only that of entry 2 also gets Show.
void GUIHomeScreen::ShowBornedPenguins(bool isBornedNow) {
    const Ref<EggManager> eggs = EggManager::Instance();
    const int hatched = eggs->HatchedEggsCount();
    for (int i = 0; i < hatched; ++i) {
        for (const Ref<GUIHomeScreenPenguin>& penguin : penguinsList) {
            if (penguin->Type() != eggs->EggList()[i].Type())
                continue;
            penguin->Owner()->SetActive(true);
            penguin->SetVisible();
            if (isBornedNow && i == hatched - 1)
                penguin->Show();
        }
    }
    if (IsFinalEggPicked() && !StatsManager::CommonStats().IsFinishGamePopupShowed())
        GUIPopupManager::Instance()->ShowPopup(GUIPopupType::GameFinish);
    PrintPickedEggsCount();
}

void GUIHomeScreen::RefreshNest() {
    nestWithEgg->SetEggAvailablility(EggManager::Instance()->PendingEggsCount());
}

void GUIHomeScreen::PrintPickedEggsCount() {
    const Ref<EggManager> eggs = EggManager::Instance();
    eggCounterLabel->SetText(fmt::format("{}/{}", eggs->HatchedEggsCount(), eggs->EggList().size()));
}

void GUIHomeScreen::AddTask(DadTasks task) {
    dadTasks.push_back(std::move(task));
    StartTask();
}

// Starts the next errand unless one is under way. An errand must call done when it ends: that
// clears actualDadTask and comes back here, and without it the rest of the queue would stay
// waiting.
void GUIHomeScreen::StartTask() {
    if (actualDadTask || dadTasks.empty())
        return;
    actualDadTask = dadTasks.front();
    dadTasks.pop_front();
    const auto done = [this] {
        actualDadTask.reset();
        StartTask();
    };
    actualDadTask->taskAction({this, done});
}

void GUIHomeScreen::BringEgg(Action<> done) {
    // Noted as the father sets out and not when he arrives, so leaving the screen halfway does not
    // bring the same egg again.
    StatsManager::GameStats().PreviousEggIndexInScreen.Set(EggManager::Instance()->PickedUpEggNumber());
    dadPenguin->BringEgg(std::move(done));
}

void GUIHomeScreen::BringBasket(Action<> done) {
    StatsManager::GameStats().IsNeedToFeedFamily.Set(false);
    dadPenguin->BringBasket(std::move(done));
}

// The meal runs on events: the father's signal leads here, OnNeedToEat calls the family to the
// food, and an object that starts on it makes the basket begin StartEating.
void GUIHomeScreen::EatAll() {
    basket->Show(true);
    OnNeedToEat.Raise();
}

void GUIHomeScreen::InitializeTimer() {
    const Egg* egg = EggManager::Instance()->IncubatingEgg();
    if (!egg)
        return;
    const TimeSpan sincePickUp = DateTime::Now() - StatsManager::GameStats().EggPickUpTime();
    // Counted from the saved pick-up time, so time spent away from this screen counts too. An egg
    // that needs 3600 seconds and was picked up 600.9 seconds ago has 3600 - 600 = 3000 left.
    const int remaining = TruncateToInt(egg->SecondsToOpen() - std::trunc(sincePickUp.TotalSeconds()));
    // The egg became due while the screen was closed, so the popup is scheduled without a
    // countdown.
    if (remaining < 1) {
        ProcessPenguinBorn();
        return;
    }
    // Written now, so the label does not show an old time until the timer first reports a change.
    SetTime(remaining, timerLabel);
    eggTimer.emplace(remaining);
    Listen(eggTimer->OnTimerChanged, &GUIHomeScreen::TournamentTimer_OnTimerChanged);
    timerControl->Show();
}

void GUIHomeScreen::TournamentTimer_OnTimerChanged(int timeInSeconds) {
    SetTime(timeInSeconds, timerLabel);
    if (timeInSeconds == 0) {
        timerControl->Hide();
        ProcessPenguinBorn();
    }
}

void GUIHomeScreen::SetTime(int time, Ref<spxTextMesh> textLabel) {
    // 3725 seconds gives 01:02:05: 3725 / 3600 is 1, 62 minutes leave 2 after the hour, and 5
    // seconds remain. Hours are not wrapped at 24, so a full day reads 24:00:00.
    textLabel->SetText(fmt::format("{:02}:{:02}:{:02}", time / 3600, time / 60 % 60, time % 60));
}

void GUIHomeScreen::ProcessPenguinBorn() {
    // Scheduled as a named method and not as a lambda, because Hide cancels it by that same
    // method.
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &GUIHomeScreen::ShowEggPopup}, popupShowDelay);
}

void GUIHomeScreen::ShowEggPopup() {
    GUIPopupManager::Instance()->ShowPopup(GUIPopupType::EggPopup);
}

// The popup has already saved the new egg count and pick-up time, so all three steps read the
// state after the hatching.
void GUIHomeScreen::GUIEggPopup_OnPenguinBorned() {
    RefreshNest();
    ShowBornedPenguins(true);
    InitializeTimer();
}

void GUIHomeScreen::StartButton_OnClick() {
    // Lifts the mute that Show put on this category.
    SoundManager::Instance()->UnmuteSoundsForCategory(MusicCategory::InGame);
    GUIScreenManager::Instance()->ShowQueued(GUIScreenType::Menu, {}, true, true, true);
}

void GUIHomeScreen::TouchManager_AndroidEscapeEvent() {
    if (!GUIPopupManager::Instance()->IsAnyPopupShowing())
        StartButton_OnClick();
}

void GUIHomeScreen::ApplyBackAction() {
    GUIPopupManager::Instance()->ShowPopup(GUIPopupType::Settings);
}

void GUIHomeScreen::CustomGUI_OnDebugGUI() {
    if (ImmediateGui::Button({900, 0, 100, 100}, "EGG POPUP"))
        ShowEggPopup();
}
