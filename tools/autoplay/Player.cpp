/*
 * Plays the game through InputFeed, advancing it with the tick callback it was given. WaitUntil is
 * the core: the other waits name a condition and run ticks until it holds or the time is up. A
 * shot goes from StartMatch through an aim, from IdealAim or FruitAim, to Kick and then
 * WaitForStop. The aims are computed from the level's live positions and the kick controller's own
 * trajectory helper, and Kick turns them into a drag across the screen.
 */
#include "autoplay/Player.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/fruits/FruitLevel.h"
#include "level/generator/ObstacleGenerator.h"
#include "ui/GUIManager.h"
#include "ui/input/spxUIItem.h"
#include "ui/input/spxUIManager.h"
#include "ui/popups/GUIPopupManager.h"
#include "ui/screens/GUILoaderScreen.h"
#include "ui/screens/GUIScreenManager.h"

#include <algorithm>
#include <fmt/core.h>

using namespace engine;

namespace autoplay {
namespace {

constexpr Vector2 PLAYFIELD{0.5f, 0.62f}; // in shares of the screen: no button lies there
constexpr float FARTHEST_ELEVATION = 40;
constexpr float PULL_DEAD_ZONE = 5; // these two in interface units
constexpr float FULL_PULL = 200;
constexpr float TIME_TO_BEAT = 0.3f; // seconds from pressing
constexpr float PENGUIN_MIDDLE = 55;

bool IsIn(LevelState state) {
    return LevelManager::InstanceIfExist() && LevelManager::Instance()->CurrentLevelState() == state;
}

bool TakesTouches() {
    return !GUIManager::IsInputLocked() && !GUIPopupManager::Instance()->IsAnyPopupShowing();
}

float MaxForce() {
    return LevelManager::Instance()->CurrentBeatingCharacter()->CurrentKickController()->MaxForce();
}

float Gravity() {
    return -LevelManager::Instance()->CurrentFlyingCharacter()->GravityAccelerationUpMoving();
}

// The flattest kick through a point, if there is one.
std::optional<Aim> AimThrough(Vector2 target) {
    // The helper's angle is in radians and measured from the right, while the penguin flies left.
    // An angle of 140 degrees therefore becomes an elevation of 40. A target that needs more speed
    // than is allowed yields no aim.
    const auto ideal = KickController::StartHelpTrajectory(
        LevelManager::Instance()->CurrentFlyingCharacterPosition().XY(), target, 0, MaxForce(), Gravity());
    if (!ideal.isAllowedSpeed)
        return std::nullopt;
    return Aim{180 - ideal.angles.front() * RADIANS_TO_DEGREES, ideal.speedFactor};
}

// At the lowest fruit, taking the ring to go on turning as it does.
std::optional<Aim> AimAtRing(const Transform& ring, float degreesPerSecond) {
    const Vector2 centre = ring.Position().XY();
    const auto height = [](Ref<Transform> fruit) { return fruit->Position().y; };
    // The ring must have at least one child, since std::ranges::min needs a range that is not
    // empty.
    const Vector2 spoke = std::ranges::min(ring.Children(), {}, height)->Position().XY() - centre;
    // The flight goes towards negative x, so the minus sign adds time. With the fruit at x = -600
    // and a force of 1200, arrival is 0.3 + 0.5 = 0.8 s, in which a ring turning at 90 degrees per
    // second moves on by 72. This is an estimate from the full force and the horizontal distance
    // alone.
    const float arrival = TIME_TO_BEAT - (centre + spoke).x / MaxForce();
    return AimThrough(centre + spoke.Rotated(degreesPerSecond * arrival) - Vector2(0, PENGUIN_MIDDLE));
}

Vector2 ScreenPositionOf(const SceneObject& object) {
    return Camera::ForLayer(object.GetLayer())->WorldToScreenPoint(object.GetTransform()->Position()).XY();
}

// What a field refers to, whether it holds one reference or a list of them. Nothing when there is no such field.
std::vector<Ref<Component>> ButtonsIn(const Component& control, std::string_view fieldName) {
    const Field* field = control.GetType().FindField(fieldName);
    if (!field)
        return {};
    std::vector<Ref<Component>> buttons;
    const auto add = [&buttons](const Type& type, const void* value) {
        if (type.GetKind() != Type::Kind::Reference)
            return;
        const Ref<Object> object = static_cast<const Handle*>(value)->GetObject();
        if (const Ref<Component> button = object.As<Component>())
            buttons.push_back(button);
    };
    const void* value = field->In(control.FieldsAddress());
    // For a list field this first call adds nothing, as a list is not a reference; its elements
    // are added below. References to anything but a component are left out.
    add(*field->type, value);
    if (field->type->GetKind() == Type::Kind::List) {
        const ListType& list = field->type->As<ListType>();
        for (std::size_t i = 0; i < list.Size(value); ++i)
            add(list.Element(), list.At(value, i));
    }
    return buttons;
}

// A point of the screen at which nothing covers the button: its middle, if that will do.
std::optional<Vector2> Reach(Ref<Component> button) {
    if (!button->IsEnabled() || !button->Owner()->IsActiveInHierarchy())
        return std::nullopt;
    const Rect screen{0, 0, Screen::Size().x, Screen::Size().y};
    // The raycast must return this very button, so one that lies under a popup does not count. The
    // second point serves buttons that fill the screen but have something else over their middle.
    for (const Vector2 point : {ScreenPositionOf(*button->Owner()), Screen::Size() * PLAYFIELD})
        if (screen.Contains(point) && spxUIManager::Instance()->RaycastForUIItem(point) == button.As<spxUIItem>())
            return point;
    return std::nullopt;
}

} // namespace

void Player::Wait(float seconds) {
    for (int ticks = RoundToInt(seconds / World::TICK); ticks > 0; --ticks)
        tick();
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, float maxSeconds) {
    // The condition is asked before the first tick, so a wait that is already over costs no game
    // time. It is also asked once more after the last tick, before the wait is given up.
    for (int ticksLeft = RoundToInt(maxSeconds / World::TICK); !condition(); --ticksLeft) {
        if (ticksLeft <= 0)
            throw std::runtime_error(fmt::format("Stalled: waited {} s for {}", maxSeconds, what));
        tick();
    }
}

void Player::Tap(Vector2 position) {
    InputFeed::Press(position);
    // The game has to run between press and release to see the finger down; the second tick lets
    // it act on the release before the caller looks at the result.
    tick();
    InputFeed::Release(position);
    tick();
}

void Player::Tap(const SceneObject& object) {
    Tap(ScreenPositionOf(object));
}

void Player::Press(const Component& control, std::string_view buttonField) {
    const std::vector<Ref<Component>> buttons = ButtonsIn(control, buttonField);
    if (buttons.empty())
        throw std::invalid_argument(fmt::format("{} has no button {}", control.Name(), buttonField));
    // Taps the first button without asking whether anything covers it; TryPress does ask.
    Tap(*buttons.front()->Owner());
}

bool Player::TryPress(const Component& control, std::string_view buttonField) {
    for (const Ref<Component>& part : control.GetComponentsInChildren<Component>()) {
        for (const Ref<Component>& button : ButtonsIn(*part, buttonField)) {
            if (const std::optional<Vector2> point = Reach(button)) {
                // The search ends with the first tap. The ticks in it may change the interface, so
                // the buttons collected before it should not be used afterwards.
                Tap(*point);
                return true;
            }
        }
    }
    return false;
}

void Player::TapPlayfield() {
    Tap(Screen::Size() * PLAYFIELD);
}

bool Player::CanStartMatch() {
    // The state is tested first because IsIn also checks that a LevelManager exists, which the
    // later calls take for granted.
    return IsIn(LevelState::MainMenu) && LevelManager::Instance()->IsAllowedToStartPlaying() && TakesTouches() &&
           !GUIScreenManager::Instance()->GetComponentInChildren<GUILoaderScreen>();
}

bool Player::CanKick() {
    return IsIn(LevelState::WaitingKickInGame) && TakesTouches() &&
           LevelManager::Instance()->CurrentBeatingCharacter()->IsAllowedToPlay();
}

void Player::WaitForMenu() {
    WaitUntil("the menu", CanStartMatch);
}

void Player::StartMatch() {
    WaitForMenu();
    TapPlayfield();
    WaitForAim();
}

void Player::WaitForAim() {
    WaitUntil("the bear to take aim", CanKick);
}

void Player::Kick(Aim aim) {
    WaitForAim();
    const Vector2 start = Screen::Size() * PLAYFIELD;
    // A force of 0.5 pulls 5 + 100 = 105 interface units and full force 205, scaled to pixels by
    // the multiplier. Without the dead zone added, weak kicks would come out weaker than asked.
    const float pull = (PULL_DEAD_ZONE + FULL_PULL * aim.force) * GUIManager::GUIMultiplier();
    // The pull is opposite to the flight: an elevation of 40 drags along -40 degrees, and the
    // penguin leaves along 140.
    const Vector2 end = start + Direction(-aim.elevation) * pull;
    InputFeed::Press(start);
    tick();
    InputFeed::Move(end);
    Wait(3 * World::TICK);
    InputFeed::Release(end);
    WaitUntil(
        "the kick", [] { return IsIn(LevelState::PenguinMoving); }, 5);
}

Aim Player::IdealAim() {
    WaitForAim();
    // The fallback names just the elevation, so its force stays at the default of 1, the full
    // pull.
    return AimThrough(KickController::IdealTarget().XY()).value_or(Aim{FARTHEST_ELEVATION});
}

Aim Player::FruitAim() {
    WaitForAim();
    const Ref<Transform> ring = ObstacleGenerator::Instance()->CurrentRotateParent()->RotateTransform();
    std::optional<Aim> aim;
    WaitUntil("a fruit within reach", [&] {
        // The turning speed is measured over one real tick, and DeltaAngle keeps a step from 359
        // to 1 at 2 degrees. The tick is part of the condition, so a failed try takes two ticks
        // with the one in WaitUntil. Once an aim is found no more ticks run, which keeps the
        // prediction fresh for a kick made at once.
        const float before = ring->EulerAngles().z;
        tick();
        aim = AimAtRing(*ring, DeltaAngle(before, ring->EulerAngles().z) / World::TICK);
        return aim.has_value();
    });
    return *aim;
}

void Player::WaitForStop() {
    // Returns at once when no penguin is moving, so it belongs after Kick, which waits for the
    // flight to begin.
    WaitUntil(
        "the penguin to stop", [] { return !IsIn(LevelState::PenguinMoving); }, 180);
}

} // namespace autoplay
