/*
 * Shows lesson popups one at a time and an arrow that marks the hole. A request opens its popup at
 * once or joins the queue, and closing a popup reports it and then opens the next. ShowPopup finds
 * the lesson for the current way of aiming, fills in the texts and the clip, and schedules the
 * close button. isShowedPopup ties these steps together: it decides between opening and queueing,
 * and it ends the loop that empties the queue.
 */
#include "screens/ingame/GUITutorialSubScreen.h"

#include "core/scheduling/Scheduler.h"
#include "core/utility/ArrayExtention.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/RigCheck.h"
#include "engine/skeleton/Skeleton.h"
#include "progression/stats/StatsManager.h"
#include "ui/GUIManager.h"
#include "ui/controls/GUIControl.h"
#include "ui/input/spxUIItem.h"
#include "ui/layout/GUILayoutCell.h"
#include "ui/text/spxTextMesh.h"

#include <utility>

using namespace engine;
using ArrayExtention::FindBy;

void GUITutorialSubScreen::AnimationTutorContainer::Describe(Fields<AnimationTutorContainer>& fields) {
    fields.Add("type", &AnimationTutorContainer::type);
    fields.Add("animationName", &AnimationTutorContainer::animationName);
    fields.Add("text", &AnimationTutorContainer::text).Names("text");
    fields.Add("allowSkipDelay", &AnimationTutorContainer::allowSkipDelay);
    fields.Add("caption", &AnimationTutorContainer::caption).Names("text");
}

void GUITutorialSubScreen::TutorialPopupSettings::Describe(Fields<TutorialPopupSettings>& fields) {
    fields.Add("controlType", &TutorialPopupSettings::controlType);
    fields.Add("animationsByType", &TutorialPopupSettings::animationsByType);
}

void GUITutorialSubScreen::Describe(Fields<GUITutorialSubScreen>& fields) {
    using Self = GUITutorialSubScreen;
    fields.Add("rootLayouter", &Self::rootLayouter).Required();
    fields.Add("animatedScaleTutorialControl", &Self::animatedScaleTutorialControl).Required();
    fields.Add("animatedOpacityTutorialControl", &Self::animatedOpacityTutorialControl).Required();
    fields.Add("closeButtonControl", &Self::closeButtonControl).Required();
    fields.Add("closeAnimatedTutorialButton", &Self::closeAnimatedTutorialButton).Required();
    fields.Add("closeLabel", &Self::closeLabel).Required();
    fields.Add("captionLabel", &Self::captionLabel).Required();
    fields.Add("animationSkeleton", &Self::animationSkeleton).Required();
    fields.Add("tutorialPopupSettings", &Self::tutorialPopupSettings);
    fields.Add("holeArrowTransform", &Self::holeArrowTransform).Required();
    fields.Add("holeTargetAnimation", &Self::holeTargetAnimation).Required();
    fields.Add("targetAnimationAppearName", &Self::targetAnimationAppearName);
    fields.Add("targetAnimationIdleName", &Self::targetAnimationIdleName);
}

// Clip names are plain strings in the data, so each is checked against the skeleton that will play
// it: the two arrow clips on one, the lesson clips on the other.
void GUITutorialSubScreen::Validate(ContentCheck& check) const {
    RigCheck::RequireClip(check, holeTargetAnimation, targetAnimationAppearName);
    RigCheck::RequireClip(check, holeTargetAnimation, targetAnimationIdleName);
    for (const TutorialPopupSettings& settings : tutorialPopupSettings)
        for (const AnimationTutorContainer& lesson : settings.animationsByType)
            RigCheck::RequireClip(check, animationSkeleton, lesson.animationName);
}

void GUITutorialSubScreen::OnEnable() {
    Listen(closeAnimatedTutorialButton->OnClick, &GUITutorialSubScreen::CloseAnimatedTutorialButton_OnClick);
}

void GUITutorialSubScreen::Initialize(Ref<GUILayoutCell> parentCell) {
    // This appends without looking for an earlier entry, so one call for a cell is enough.
    parentCell->LayoutHandlerObjects().push_back(rootLayouter);
    HidePopup();
}

void GUITutorialSubScreen::ShowHoleArrow(bool isEnabled) {
    holeTargetAnimation->Owner()->SetActive(isEnabled);
    if (!isEnabled)
        return;
    // The appearing clip plays once and the idle clip, queued on the same track, then loops until
    // the arrow is switched off.
    holeTargetAnimation->SetAnimation(0, targetAnimationAppearName, false);
    holeTargetAnimation->AddAnimation(0, targetAnimationIdleName, true);
    holeTargetAnimation->Advance(0);
}

void GUITutorialSubScreen::UpdateHoleTarget(Vector3 newPosition) {
    holeArrowTransform->SetPosition(newPosition);
}

void GUITutorialSubScreen::ShowAnimatedTutorial(AnimatedTutorialType type) {
    if (isShowedPopup)
        tutorialPopups.push_back(type);
    else
        ShowPopup(type, true);
}

// The search has two steps, first the way of aiming and then the lesson type, and a miss in either
// gives null. The result points into tutorialPopupSettings, so it must not be kept past a change
// to that list.
const GUITutorialSubScreen::AnimationTutorContainer* GUITutorialSubScreen::FindLesson(AnimatedTutorialType type) const {
    const TutorialPopupSettings* settings = FindBy(tutorialPopupSettings, &TutorialPopupSettings::controlType,
                                                   StatsManager::CommonStats().CurrentControllerType());
    return settings ? FindBy(settings->animationsByType, &AnimationTutorContainer::type, type) : nullptr;
}

void GUITutorialSubScreen::ShowPopup(AnimatedTutorialType type, bool withShowOpacity) {
    const AnimationTutorContainer* lesson = FindLesson(type);
    // Leaving before isShowedPopup is set tells the loop in CloseAnimatedTutorialButton_OnClick
    // that nothing opened.
    if (!lesson)
        return;
    currentAnimatedTutorial = type;
    isShowedPopup = true;

    // Input stays off until the dimmer has finished showing. Its callback is what turns input on
    // again for the same owner, so the two calls must stay paired.
    GUIManager::InputDisable(this);
    animatedScaleTutorialControl->Show();
    animatedOpacityTutorialControl->Show({this, [this](Ref<GUIControl>) { GUIManager::InputEnable(this); }},
                                         !withShowOpacity);
    closeLabel->SetText(lesson->text);
    captionLabel->SetText(lesson->caption);
    animationSkeleton->Owner()->SetActive(true);
    animationSkeleton->SetAnimation(0, lesson->animationName, true);
    animationSkeleton->Advance(0);
    // The player can't close the lesson before allowSkipDelay has passed; a value of 2 keeps the
    // button away for two seconds.
    Scheduler::Instance()->CallMethodWithDelay(this, {this, &GUITutorialSubScreen::ShowCloseButton},
                                               lesson->allowSkipDelay);
}

void GUITutorialSubScreen::ShowCloseButton() {
    closeButtonControl->Show();
}

// Also used by Initialize, to begin with everything hidden. The close button goes too, so that the
// next lesson starts without it and waits out its own delay.
void GUITutorialSubScreen::HidePopup() {
    for (const auto& control : {animatedScaleTutorialControl, animatedOpacityTutorialControl, closeButtonControl})
        control->HideImmediately();
    isShowedPopup = false;
}

void GUITutorialSubScreen::CloseAnimatedTutorialButton_OnClick() {
    HidePopup();
    // The popup is already marked closed and the current type already reset when listeners run. A
    // listener may therefore open another lesson from here, and its type is not overwritten
    // afterwards.
    OnAnimatedTutorialPassed.Raise(std::exchange(currentAnimatedTutorial, AnimatedTutorialType::None));
    // A loop is needed because a queued type may have no lesson for the current way of aiming.
    // With BitForceChoose and ComeInHole waiting and only the second one present, the first pass
    // opens nothing and the second opens ComeInHole. If a listener has just opened a lesson, the
    // queue keeps waiting.
    while (!isShowedPopup && !tutorialPopups.empty())
        ShowPopup(ListQueueExtension::Dequeue(tutorialPopups), false);
}
