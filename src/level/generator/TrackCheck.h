#pragma once

#include "engine/base/Ref.h"
#include "engine/math/Vector.h"
#include "obstacles/records/ObjectType.h"

#include <span>

namespace engine {
class ContentCheck;
}
class BaseLevelInfo;
class ContentManager;
class LevelManager;
class ObstacleGeneral;
class UpgradeManager;

// The generator lays whatever it is told to, flyable or not. This checks on the templates that a level's chains can be
// flown, taking each part to throw the penguin with its constant velocity.
class TrackCheck {
public:
    // Throws when a manager's template is missing.
    explicit TrackCheck(engine::ContentCheck& check);

    engine::Ref<ObstacleGeneral> RequireTemplate(ObjectType type);
    void RequireOpener(ObjectType part, float firstX);
    void RequireLevel(engine::Ref<BaseLevelInfo> info, float firstX);
    void RequireOpenHole();

private:
    // Of an arc, at the lowest upgrades.
    struct Throw {
        float apex = 0;
        float speed = 0; // leftwards
    };

    void RequireQueue(std::span<const ObjectType> queue, float firstX);
    // The arc that leaves the part, if the part is fit to be a link.
    std::optional<Throw> RequireLink(ObjectType part, std::optional<Throw> arriving);
    void Require(bool condition, ObjectType part, std::string_view fault);

    engine::ContentCheck& check;
    const ContentManager& content;
    const LevelManager& level;
    const UpgradeManager& upgrades;
    float gravity = 0; // positive
    engine::Vector2 penguinSize;
};
