/*
 * Creates the story's scenes from templates and drives them by their state changes. Show leads to
 * RunHistory, which adds all scenes and plays the front one; after that, each state change makes
 * TryPlayNext either call Play again or, once the story counts as complete, run the closing tween
 * and then Hide. Hide waits a little, starts the follow-up music and closes the popup.
 */
#include "screens/home/GUIHistoryPopup.h"

#include "core/CustomDebug.h"
#include "core/audio/SoundManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/tweens/TweenColor.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"
#include "progression/stats/StatsManager.h"
#include "progression/story/HistoryAnimation.h"
#include "progression/story/HistoryManager.h"
#include "ui/layout/GUILayoutCell.h"

#include <algorithm>
#include <utility>

using namespace engine;

void GUIHistoryPopup::Describe(Fields<GUIHistoryPopup>& fields) {
    fields.Base<GUIPopup>();
    fields.Add("closeButtonControls", &GUIHistoryPopup::closeButtonControls).Required();
    fields.Add("hystoryAnimationsTemplates", &GUIHistoryPopup::hystoryAnimationsTemplates);
    fields.Add("tweenColor", &GUIHistoryPopup::tweenColor).Required();
    fields.Add("delayAfterStoryFinished", &GUIHistoryPopup::delayAfterStoryFinished);
    fields.Add("rootCell", &GUIHistoryPopup::rootCell).Required();
    fields.Add("musicAfterHistory", &GUIHistoryPopup::musicAfterHistory).Names("sounds");
}

void GUIHistoryPopup::Validate(ContentCheck& check) const {
    GUIPopup::Validate(check);
    HistoryAnimation::ValidateStory(hystoryAnimationsTemplates, check);
}

void GUIHistoryPopup::OnEnable() {
    GUIPopup::OnEnable();
    Listen(HistoryAnimation::OnStateChanged, [this](Ref<HistoryAnimation>) { TryPlayNext(); });
}

// On the first launch nothing hands out the back key until the story has ended, so the popup reads it itself.
void GUIHistoryPopup::Update() {
    if (HistoryManager::Instance()->IsStoryShowing() && Input::WasKeyPressed(Key::Escape))
        Hide();
}

void GUIHistoryPopup::Show(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    GUIPopup::Show(onFinished, immediately, delay, callInvokes);
    SoundManager::Instance()->StopMusic();

    const bool isReplay = StatsManager::GameStats().IsStoryShowed();
    closeButtonControls->HideImmediately();
    closeButtonControls->Owner()->SetActive(isReplay);
    if (isReplay)
        closeButtonControls->Show();
    RunHistory();
}

void GUIHistoryPopup::Hide(Callback onFinished, bool immediately, float delay, bool callInvokes) {
    // The fade-out, the button and the back key may all ask within the delay.
    if (std::exchange(isClosing, true))
        return;
    // Done at once and not in the delayed part below, so on a first showing the story is stopped
    // before the music changes and the popup goes.
    if (!StatsManager::GameStats().IsStoryShowed())
        HistoryManager::Instance()->StopHistory();

    // The arguments are captured by value because this runs after Hide has returned. The caller's
    // delay still goes to the base class, in addition to delayAfterStoryFinished.
    const auto close = [=, this] {
        SoundManager::Instance()->PlayMusic(musicAfterHistory);
        GUIPopup::Hide(onFinished, immediately, delay, callInvokes);
    };
    Scheduler::Instance()->CallMethodWithDelay(this, close, delayAfterStoryFinished);
}

void GUIHistoryPopup::RunHistory() {
    tweenColor->SetEndState();
    PrepareAllScenes();
    Play();
}

void GUIHistoryPopup::PrepareAllScenes() {
    for (const Ref<HistoryAnimation>& sceneTemplate : hystoryAnimationsTemplates)
        AddScene(sceneTemplate);
}

// The new scene joins the end of the list and is not started here, since Play starts only the
// front one.
Ref<HistoryAnimation> GUIHistoryPopup::CreateStoryByType(HistoryAnimationType type) {
    for (const Ref<HistoryAnimation>& sceneTemplate : hystoryAnimationsTemplates)
        if (sceneTemplate->AnimationType() == type)
            return AddScene(sceneTemplate);
    return nullptr;
}

Ref<HistoryAnimation> GUIHistoryPopup::AddScene(Ref<HistoryAnimation> sceneTemplate) {
    const Ref<HistoryAnimation> scene = Instantiate(sceneTemplate, rootCell->GetTransform());
    hystoryAnimations.push_back(scene);
    scene->Initialize();
    return scene;
}

void GUIHistoryPopup::Play() {
    if (hystoryAnimations.empty())
        CustomDebug::Log("History Animations List Null Or Emplty");
    else
        hystoryAnimations.front()->PlayScene();
}

// Only scenes of type First are asked whether they are complete; the others count as done. A list
// with one unfinished First scene gives false, while an empty list, or one without a First scene,
// gives true.
bool GUIHistoryPopup::IsWholeHistoryComplete() const {
    return std::ranges::all_of(hystoryAnimations, [](const Ref<HistoryAnimation>& scene) {
        return scene->AnimationType() != HistoryAnimationType::First || scene->IsComplete();
    });
}

// The event is shared by all HistoryAnimation objects and can come again after the end. The
// exchange lets only the first such call start the closing tween.
void GUIHistoryPopup::TryPlayNext() {
    if (!IsWholeHistoryComplete())
        Play();
    else if (!std::exchange(isHidingStarted, true))
        tweenColor->SetBeginState(0, {this, [this](ITweener&) { Hide(); }});
}
