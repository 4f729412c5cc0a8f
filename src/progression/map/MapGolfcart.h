#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Skeleton;
}

// The cart that marks the player's place on the map. Its template also carries a TweenPosition, whose duration is that
// of the drive to the next point; `beginMoveAnimation` raises `beginMoveEvent` when the cart pulls away.
class MapGolfcart : public engine::Component {
public:
    static void Describe(engine::Fields<MapGolfcart>& fields);
    void Validate(engine::ContentCheck& check) const override;

    // The action is called when it pulls away.
    void PlayStartMove(engine::Action<> action);
    void CancelStartMove() { onStartMoveAction = {}; }
    void PlayStopMove() { PlayThenIdle(endMoveAnimation); }

protected:
    void OnEnable() override;

private:
    void PlayThenIdle(const std::string& clip);

    engine::Ref<engine::Skeleton> animationSkeleton;
    std::string idleAnimation;
    std::string beginMoveAnimation;
    std::string endMoveAnimation;
    std::string beginMoveEvent;

    engine::Action<> onStartMoveAction;
};
