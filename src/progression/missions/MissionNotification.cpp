/*
 * Runs the banner for a reached mission from the manager's event to its disappearance. The handler
 * resets the banner, fills in icon and text and shows the control; when the showing is done,
 * Celebrate plays the effect and schedules Initialize, which hides the banner again. Initialize
 * therefore serves both as the reset before a banner and as its ending, and `isImmediately` tells
 * the two apart.
 */
#include "progression/missions/MissionNotification.h"

#include "core/effects/ParticleSystemManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/tweens/TransformTweens.h"
#include "progression/missions/MissionsManager.h"
#include "ui/controls/GUIControl.h"
#include "ui/layout/GUILayouter.h"
#include "ui/sprites/spxSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

void MissionNotification::Describe(Fields<MissionNotification>& fields) {
    fields.Add("tweenPosition", &MissionNotification::tweenPosition).Required();
    fields.Add("missionIconSprite", &MissionNotification::missionIconSprite).Required();
    fields.Add("missionDescriptionTextMesh", &MissionNotification::missionDescriptionTextMesh).Required();
    fields.Add("textRootLayouter", &MissionNotification::textRootLayouter);
    fields.Add("delayBeforeHiding", &MissionNotification::delayBeforeHiding);
    fields.Add("mainGUIControl", &MissionNotification::mainGUIControl).Required();
    fields.Add("effectAnchor", &MissionNotification::effectAnchor);
}

void MissionNotification::OnEnable() {
    Listen(MissionsManager::OnMissionReached, &MissionNotification::MissionsManager_OnMissionReached);
}

void MissionNotification::Initialize(bool isImmediately) {
    // The wait of an earlier banner would cut the next one short.
    Scheduler::Instance()->UnscheduleAllMethodForTarget(this);
    // Drops any finish callback still set on the tween, so that a slide cut short cannot report to
    // an earlier listener.
    tweenPosition->SetOnFinishedDelegate({});
    tweenPosition->beginPosition = {0, -NOTIFICATION_START_Y_POSITION, 0};
    mainGUIControl->Hide({}, isImmediately);
}

void MissionNotification::MissionsManager_OnMissionReached(Ref<MissionBase> mission) {
    // Resets without animation, so a second mission reached while a banner is still up starts from
    // below like the first.
    Initialize(true);
    missionIconSprite->SetSprite(mission->SpriteCollectionData(), mission->MissionNotificationSpriteName());
    missionDescriptionTextMesh->SetText(mission->MissionDescription());
    // The layout is updated after the text is set, because it has to fit the new description.
    if (textRootLayouter)
        textRootLayouter->UpdateLayout();
    tweenPosition->endPosition = {};
    mainGUIControl->Show({this, [this](Ref<GUIControl>) { Celebrate(); }});
}

void MissionNotification::Celebrate() {
    // The effect is created for the first banner and reused by later ones. Without an anchor the
    // banner simply has no effect.
    if (!effectHandler && effectAnchor)
        effectHandler = ParticleSystemManager::Instance()->CreateSystem("FX_MissionNatification_icon_income", false, {},
                                                                        {}, effectAnchor);
    if (effectHandler)
        effectHandler->Play();
    // The wait starts once the banner is fully shown, so the time spent sliding in does not
    // shorten it.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { Initialize(false); }, delayBeforeHiding);
}
