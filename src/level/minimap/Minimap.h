#pragma once

#include "engine/scene/Component.h"

#include <optional>

class GUILayoutCell;
class GUILayouter;
class MinimapIcon;
class ObstacleGeneral;
class spxTextMesh;
enum class ObjectType : int;

// The strip that shows the track around the penguin, and the distance left. Far from the hole the icons scroll past the
// penguin's marker; once the hole is in view the strip stands still and the marker runs towards it.
class Minimap : public engine::Component {
public:
    static void Describe(engine::Fields<Minimap>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // From 0 at the marker's resting place to 1 at the hole.
    float PenguinMinimapOffset() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    struct ObstacleOnMinimap {
        engine::Ref<ObstacleGeneral> obstacle;
        engine::Ref<MinimapIcon> iconOnMap;
    };

    void ObstacleGenerator_OnQueueGenerated();
    void FindSuitableObstacles(float left, float right);
    void HideDepartures(float haste);
    void ShowArrivals(float haste);
    ObstacleOnMinimap CreateObstacleOnMap(engine::Ref<ObstacleGeneral> obstacle);
    void SetPenguinMinimapOffset(float share);
    void SetDistanceToHoleText(int feet);

    engine::Ref<GUILayoutCell> rootIconsCell;
    engine::Ref<GUILayouter> iconsLayouter;
    engine::Ref<MinimapIcon> iconTemplate;
    engine::Ref<engine::Transform> obstaclesTransform;
    engine::Ref<GUILayoutCell> rightOffsetPinguin; // from the marker's resting place to the right end
    engine::Ref<spxTextMesh> leagueDistanceLabel;
    engine::Ref<GUILayoutCell> rightPenguinOffsetCell;
    engine::Ref<GUILayoutCell> leftPenguinOffsetCell;
    engine::Ref<GUILayouter> parentPenguinOffsetCell;
    float leftCornerDistance = 10000; // world units shown ahead of the penguin

    float rightCornerDistance = 0;
    float targetHoleDistance = 0; // feet
    engine::Vector3 endLevelPosition;
    std::optional<int> shownDistance;
    std::vector<ObjectType> excludeTypes;
    std::vector<engine::Ref<MinimapIcon>> freeIcons;
    std::vector<ObstacleOnMinimap> shown;
    std::vector<engine::Ref<ObstacleGeneral>> suitableObstacles; // those in view this frame
};
