#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace autoplay {

// Plays a launched game by touches alone. Every wait throws std::runtime_error, naming what it waited for, when the
// game stalls.
class Player {
public:
    explicit Player(std::function<void()> tick) : tick(std::move(tick)) {}

    void Wait(float seconds);
    void WaitUntil(std::string_view what, const std::function<bool()>& condition, float maxSeconds = 60);
    // In pixels from the bottom-left corner.
    void Tap(engine::Vector2 position);
    // Where the object is drawn.
    void Tap(const engine::SceneObject& object);
    // The button that a screen or popup holds in its field of this name.
    void Press(const engine::Component& control, std::string_view buttonField);

    // Until a touch would start a match.
    void WaitForMenu();
    // From the menu until the arrow swings.
    void StartMatch();
    void WaitForAim();

    // These stop the arrow, and return once the penguin is in the air. An elevation is in degrees above the ground.
    void KickAt(float elevation);
    // In the ideal window; or, when there is none, as far as can be.
    void KickIdeally();
    // At where a fruit of the ring will be when the penguin gets there.
    void KickAtFruit();
    void KickWhen(const std::function<bool(float elevation)>& isGoodAim);
    // Until the shot is over.
    void WaitForStop();

private:
    void TapPlayfield();

    std::function<void()> tick;
};

} // namespace autoplay
