/*
 * Checks which of several simultaneous hits the penguin reacts to. The fixture builds obstacles
 * from YAML and files their colliders by part name; Select turns a list of names into hits, runs
 * the sorting and then the selection on it, and gives back the names that are left. Tests
 * therefore compare plain lists, in which the order matters as well.
 */
#include "flight/collision/HitSelection.h"
#include "core/world/BaseObjectColliderReporter.h"
#include "engine/physics/Collider2D.h"
#include "support/game/TestGame.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

using namespace engine;

class HitSelectionTest : public testing::Test {
protected:
    // The ground's class stands in for every kind: only its settings matter here.
    void AddObstacle(const std::string& settings, const std::vector<std::pair<std::string, std::string>>& parts) {
        // The root handles the hits of all its parts. A part's name doubles as its collider type,
        // which is how Select can translate hits back into the names that went in.
        std::string yaml = "GroundObstacle: {colliderReporters: all, " + settings + "}\n";
        for (const auto& [part, reporter] : parts)
            yaml += fmt::format("/{0}: {{BoxCollider2D: {{}}, BaseObjectColliderReporter: {{colliderHandler: /, "
                                "colliderType: {0}, {1}}}}}\n",
                                part, reporter);
        // Filed by name across obstacles, so a second part of the same name would replace the
        // first.
        for (const Ref<Collider2D>& collider : game.Spawn(yaml)->GetComponentsInChildren<Collider2D>())
            colliders[collider->Name()] = collider;
    }

    std::vector<std::string> Select(const std::vector<std::string>& parts, bool isFlyingLeft = true) {
        std::vector<CustomCollision2D> hits;
        hits.reserve(parts.size());
        for (const std::string& part : parts)
            hits.emplace_back(Vector3(), colliders.at(part));
        // Both calls change the list in place, and the selection takes it in the sorted order.
        HitSelection::SortObstaclesByPriority(hits);
        HitSelection::SelectGeneralColliders(hits, isFlyingLeft);
        std::vector<std::string> selected;
        selected.reserve(hits.size());
        for (const CustomCollision2D& hit : hits)
            selected.push_back(EnumName(hit.colliderInfo.colliderType));
        return selected;
    }

    TestGame game;
    std::map<std::string, Ref<Collider2D>> colliders;
};

TEST_F(HitSelectionTest, KeepsThePartMetFirstAndTheMulticastsObstacleByObstacle) {
    AddObstacle("collisionMulticasts: ObstacleZebraLegsTrigger",
                {{"ObstacleZebraHead", "sortOrderFromRight: 1, sortOrderFromLeft: 3"},
                 {"ObstacleZebraBody", "sortOrderFromRight: 2, sortOrderFromLeft: 2"},
                 {"ObstacleZebraLegsTrigger", "sortOrderFromRight: 3, sortOrderFromLeft: 1"}});
    AddObstacle("", {{"ObstacleCoin", ""}});
    const std::vector<std::string> hits{"ObstacleZebraLegsTrigger", "ObstacleCoin", "ObstacleZebraBody",
                                        "ObstacleZebraHead"};

    // Flying left he meets the zebra from the right: the head is first there and stays, the body
    // goes. The legs stay too, being a multicast.
    EXPECT_THAT(Select(hits, true),
                testing::ElementsAre("ObstacleZebraHead", "ObstacleZebraLegsTrigger", "ObstacleCoin"));
    // From the left the legs come first, yet a multicast does not use up the place of the part met
    // first. It goes to the body, whose 2 beats the head's 3.
    EXPECT_THAT(Select(hits, false),
                testing::ElementsAre("ObstacleZebraLegsTrigger", "ObstacleZebraBody", "ObstacleCoin"));
}

TEST_F(HitSelectionTest, DropsAndSwitchesOffTheGroundOnlyUnderAnObstacleThatCoversIt) {
    AddObstacle("", {{"Ground", ""}});
    AddObstacle("", {{"ObstacleCoin", ""}});
    AddObstacle("cowerGround: true", {{"ObstacleHole", ""}});

    // The coin goes first, while the ground is still on; the hole then leaves its collider
    // switched off.
    EXPECT_THAT(Select({"Ground", "ObstacleCoin"}), testing::ElementsAre("Ground", "ObstacleCoin"));
    EXPECT_TRUE(colliders["Ground"]->IsEnabled());
    EXPECT_THAT(Select({"Ground", "ObstacleHole"}), testing::ElementsAre("ObstacleHole"));
    EXPECT_FALSE(colliders["Ground"]->IsEnabled());
}
