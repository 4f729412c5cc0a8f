/*
 * Plays the cart's clips and holds one action until the rig raises beginMoveEvent. Map hands that
 * action to PlayStartMove and moves the cart itself through the TweenPosition, so the clip decides
 * when the drive starts.
 */
#include "progression/map/MapGolfcart.h"

#include "core/tweens/TransformTweens.h"
#include "engine/assets/ContentCheck.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

using namespace engine;

void MapGolfcart::Describe(Fields<MapGolfcart>& fields) {
    fields.Add("animationSkeleton", &MapGolfcart::animationSkeleton).Required();
    fields.Add("idleAnimation", &MapGolfcart::idleAnimation);
    fields.Add("beginMoveAnimation", &MapGolfcart::beginMoveAnimation);
    fields.Add("endMoveAnimation", &MapGolfcart::endMoveAnimation);
    fields.Add("beginMoveEvent", &MapGolfcart::beginMoveEvent);
}

void MapGolfcart::Validate(ContentCheck& check) const {
    // Map::MoveCar uses it without a null test.
    check.Require(static_cast<bool>(GetComponent<TweenPosition>()), "the cart needs a TweenPosition");
    if (!animationSkeleton || !animationSkeleton->GetRig())
        return;
    for (const std::string& clip : {idleAnimation, beginMoveAnimation, endMoveAnimation})
        check.Require(animationSkeleton->FindClip(clip), "the rig has no clip \"" + clip + "\"");
    check.Require(animationSkeleton->GetRig()->HasEvent(beginMoveEvent),
                  "the rig has no event \"" + beginMoveEvent + "\"");
}

void MapGolfcart::OnEnable() {
    Listen(animationSkeleton->OnEvent, [this](const TrackEntry&, const ClipEvent& event) {
        // The member is emptied before the action runs, so a repeated event cannot start the same
        // drive twice.
        if (event.name == beginMoveEvent)
            std::exchange(onStartMoveAction, {})();
    });
}

void MapGolfcart::PlayStartMove(Action<> action) {
    // Stored before the clip is set, so that an event at its very start finds it; a newer action
    // replaces one still waiting.
    onStartMoveAction = std::move(action);
    PlayThenIdle(beginMoveAnimation);
}

void MapGolfcart::PlayThenIdle(const std::string& clip) {
    animationSkeleton->SetAnimation(0, clip, false);
    animationSkeleton->AddAnimation(0, idleAnimation, true);
}
