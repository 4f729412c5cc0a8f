#include "autoplay/Player.h"

#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/World.h"
#include "flight/bear/BeatingCharacter.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "level/fruits/FruitLevel.h"
#include "level/fruits/FruitObstacle.h"
#include "level/generator/ObstacleGenerator.h"
#include "ui/GUIManager.h"
#include "ui/popups/GUIPopupManager.h"

#include <cmath>
#include <fmt/core.h>

using namespace engine;

namespace autoplay {
namespace {

constexpr Vector2 PLAYFIELD{0.5f, 0.62f}; // in shares of the screen: no button lies there
constexpr float FARTHEST_ELEVATION = 40;
constexpr float SWING_DURATION = 0.3f; // seconds from the tap to the beat
constexpr float PENGUIN_MIDDLE = 55;
constexpr float FRUIT_REACH = 40;

bool IsIn(LevelState state) {
    return LevelManager::InstanceIfExist() && LevelManager::Instance()->CurrentLevelState() == state;
}

bool TakesTouches() {
    return !GUIManager::IsInputLocked() && !GUIPopupManager::Instance()->IsAnyPopupShowing();
}

KickController& Arrow() {
    return *LevelManager::Instance()->CurrentBeatingCharacter()->CurrentKickController();
}

float Elevation() {
    return 180 - Arrow().AimAngle() * RADIANS_TO_DEGREES;
}

// Whether a kick made now would pass through a fruit, if the ring goes on turning as it does.
bool WouldCutFruit(float elevation, float degreesPerSecond) {
    const Vector2 velocity = Direction(180 - elevation) * Arrow().MaxForce();
    const float gravity = LevelManager::Instance()->CurrentFlyingCharacter()->GravityAccelerationUpMoving();
    const FruitLevel& ring = *ObstacleGenerator::Instance()->CurrentRotateParent();
    for (float time = 0; velocity.y + gravity * time / 2 > 0; time += World::TICK) {
        const Vector2 penguin = velocity * time + Vector2(0, PENGUIN_MIDDLE + gravity * time * time / 2);
        const float turn = degreesPerSecond * (SWING_DURATION + time);
        for (const Ref<FruitObstacle>& fruit : ring.Obstacles()) {
            const Vector2 centre = fruit->GetTransform()->Parent()->Position().XY();
            const Vector2 place = centre + (fruit->GetTransform()->Position().XY() - centre).Rotated(turn);
            if (fruit->GetTransform()->Parent() == ring.RotateTransform() && (place - penguin).Length() < FRUIT_REACH)
                return true;
        }
    }
    return false;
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
    WaitUntil("the arrow", [] {
        if (!IsIn(LevelState::WaitingKickInGame))
            return false;
        const BeatingCharacter& bear = *LevelManager::Instance()->CurrentBeatingCharacter();
        return bear.CurrentState() == BeatingCharacter::BeatingCharacterState::ProcessingHit &&
               bear.IsAllowedToPlay() && TakesTouches();
    });
}

void Player::KickWhen(const std::function<bool(float)>& isGoodAim) {
    WaitForAim();
    tick(); // the arrow has no angle before it has swung
    WaitUntil("a good aim", [&] { return isGoodAim(Elevation()); });
    TapPlayfield();
    WaitUntil(
        "the kick", [] { return IsIn(LevelState::PenguinMoving); }, 5);
}

void Player::KickAt(float elevation) {
    // The arrow moves in steps, so take the one that is nearest.
    KickWhen([elevation, previous = -1.0f](float now) mutable {
        const float step = previous < 0 ? 0 : std::abs(now - previous);
        previous = now;
        return std::abs(now - elevation) <= step / 2;
    });
}

void Player::KickIdeally() {
    WaitForAim();
    if (Arrow().IsShowedIdeal())
        KickAt(180 - Arrow().IdealAngle() * RADIANS_TO_DEGREES);
    else
        KickAt(FARTHEST_ELEVATION);
}

void Player::KickAtFruit() {
    WaitForAim();
    const Ref<Transform> ring = ObstacleGenerator::Instance()->CurrentRotateParent()->RotateTransform();
    KickWhen([ring, previous = ring->EulerAngles().z](float elevation) mutable {
        const float turn = DeltaAngle(previous, ring->EulerAngles().z);
        previous += turn;
        return WouldCutFruit(elevation, turn / World::TICK);
    });
}

void Player::WaitForStop() {
    WaitUntil(
        "the penguin to stop", [] { return !IsIn(LevelState::PenguinMoving); }, 180);
}

} // namespace autoplay
