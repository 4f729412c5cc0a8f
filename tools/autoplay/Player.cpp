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
#include "ui/popups/GUIPopupManager.h"

#include <algorithm>
#include <fmt/core.h>

using namespace engine;

namespace autoplay {
namespace {

constexpr Vector2 PLAYFIELD{0.5f, 0.62f}; // in shares of the screen: no button lies there
constexpr float FARTHEST_ELEVATION = 40;
constexpr float PULL_DEAD_ZONE = 5;  // these two in interface units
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
    const Vector2 spoke = std::ranges::min(ring.Children(), {}, height)->Position().XY() - centre;
    const float arrival = TIME_TO_BEAT - (centre + spoke).x / MaxForce();
    return AimThrough(centre + spoke.Rotated(degreesPerSecond * arrival) - Vector2(0, PENGUIN_MIDDLE));
}

} // namespace

void Player::Wait(float seconds) {
    for (int ticks = RoundToInt(seconds / World::TICK); ticks > 0; --ticks)
        tick();
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& condition, float maxSeconds) {
    for (int ticksLeft = RoundToInt(maxSeconds / World::TICK); !condition(); --ticksLeft) {
        if (ticksLeft <= 0)
            throw std::runtime_error(fmt::format("Stalled: waited {} s for {}", maxSeconds, what));
        tick();
    }
}

void Player::Tap(Vector2 position) {
    InputFeed::Press(position);
    tick();
    InputFeed::Release(position);
    tick();
}

void Player::Tap(const SceneObject& object) {
    Tap(Camera::ForLayer(object.GetLayer())->WorldToScreenPoint(object.GetTransform()->Position()).XY());
}

void Player::Press(const Component& control, std::string_view buttonField) {
    const Field* field = control.GetType().FindField(buttonField);
    if (!field || field->type->GetKind() != Type::Kind::Reference)
        throw std::invalid_argument(fmt::format("{} has no button {}", control.Name(), buttonField));
    const Ref<Object> button = static_cast<const Handle*>(field->In(control.FieldsAddress()))->GetObject();
    Tap(*button.As<Component>()->Owner());
}

void Player::TapPlayfield() {
    Tap(Screen::Size() * PLAYFIELD);
}

void Player::WaitForMenu() {
    WaitUntil("the menu", [] {
        return IsIn(LevelState::MainMenu) && LevelManager::Instance()->IsAllowedToStartPlaying() && TakesTouches();
    });
}

void Player::StartMatch() {
    WaitForMenu();
    TapPlayfield();
    WaitForAim();
}

void Player::WaitForAim() {
    WaitUntil("the bear to take aim", [] {
        return IsIn(LevelState::WaitingKickInGame) && TakesTouches() &&
               LevelManager::Instance()->CurrentBeatingCharacter()->IsAllowedToPlay();
    });
}

void Player::Kick(Aim aim) {
    WaitForAim();
    const Vector2 start = Screen::Size() * PLAYFIELD;
    const float pull = (PULL_DEAD_ZONE + FULL_PULL * aim.force) * GUIManager::GUIMultiplier();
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
    return AimThrough(KickController::IdealTarget().XY()).value_or(Aim{FARTHEST_ELEVATION});
}

Aim Player::FruitAim() {
    WaitForAim();
    const Ref<Transform> ring = ObstacleGenerator::Instance()->CurrentRotateParent()->RotateTransform();
    std::optional<Aim> aim;
    WaitUntil("a fruit within reach", [&] {
        const float before = ring->EulerAngles().z;
        tick();
        aim = AimAtRing(*ring, DeltaAngle(before, ring->EulerAngles().z) / World::TICK);
        return aim.has_value();
    });
    return *aim;
}

void Player::WaitForStop() {
    WaitUntil(
        "the penguin to stop", [] { return !IsIn(LevelState::PenguinMoving); }, 180);
}

} // namespace autoplay
