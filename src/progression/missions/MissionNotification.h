#pragma once

#include "core/tweens/Forward.h"
#include "engine/scene/Component.h"

class GUIControl;
class GUILayouter;
class MissionBase;
class ParticleSystemHandler;
class spxSprite;
class spxTextMesh;

// The banner that slides up when a mission is reached at the end of a match. In its template `mainGUIControl` plays
// `tweenPosition`, which ends at its parent's origin; `textRootLayouter` and `effectAnchor` may be left out.
class MissionNotification : public engine::Component {
public:
    static void Describe(engine::Fields<MissionNotification>& fields);

    // Sends it back below the screen.
    void Initialize(bool isImmediately);

protected:
    void OnEnable() override;

private:
    static constexpr float NOTIFICATION_START_Y_POSITION = 300;

    void MissionsManager_OnMissionReached(engine::Ref<MissionBase> mission);
    void Celebrate();

    engine::Ref<TweenPosition> tweenPosition;
    engine::Ref<spxSprite> missionIconSprite;
    engine::Ref<spxTextMesh> missionDescriptionTextMesh;
    engine::Ref<GUILayouter> textRootLayouter;
    float delayBeforeHiding = 2; // seconds
    engine::Ref<GUIControl> mainGUIControl;
    engine::Ref<engine::Transform> effectAnchor;

    engine::Ref<ParticleSystemHandler> effectHandler;
};
