#pragma once

#include "engine/scene/Component.h"

#include <functional>
#include <string_view>

namespace autoplay {

struct Aim {
    float elevation = 0; // degrees above the ground
    float force = 1;     // a share of the bear's
};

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
    // The same for a field of the control or of any of its parts, which may also hold a list of buttons. False when a
    // finger can reach none of them.
    bool TryPress(const engine::Component& control, std::string_view buttonField);
    void TapPlayfield();

    static bool CanStartMatch();
    static bool CanKick();

    // Until a touch would start a match.
    void WaitForMenu();
    // From the menu until the bear takes aim.
    void StartMatch();
    void WaitForAim();

    // Pulls the slingshot, and returns once the penguin is in the air.
    void Kick(Aim aim);
    void KickIdeally() { Kick(IdealAim()); }
    // At the next obstacle; or, when that is out of reach, as far as can be.
    Aim IdealAim();
    // At where a fruit of the ring will be, for a kick made at once.
    Aim FruitAim();
    // Until the shot is over.
    void WaitForStop();

private:
    std::function<void()> tick;
};

} // namespace autoplay
