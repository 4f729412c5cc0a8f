/*
 * Keeps the coin counter current and pops up a reward label where a run-in with an obstacle ends
 * or the character is in a hole. Both reward handlers follow one path: a fresh control is copied
 * from the template, given a number and a position local to this overlay, and then shown.
 */
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/pools/ObjectCreator.h"
#include "engine/scene/SceneObject.h"
#include "flight/camera/CameraController.h"
#include "flight/penguin/FlyingCharacter.h"
#include "level/LevelManager.h"
#include "obstacles/terrain/HoleObstacle.h"
#include "progression/rewards/ComboRewardControl.h"
#include "progression/stats/StatsManager.h"
#include "ui/GUIManager.h"
#include "ui/overlay/GUIUniversalScreen.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace {

constexpr int HOLE_COINS = 50;
constexpr float HOLE_REWARD_GROWTH = 1; // seconds

} // namespace

void GUIUniversalScreen::ListenToRewards() {
    Listen(CommonStatistics::OnCoinsChanged, [this](float, bool isAdded) { RefreshCoins(isAdded); });
    Listen(FlyingCharacter::OnFinishCollideWithObstacle,
           &GUIUniversalScreen::FlyingCharacter_OnFinishCollideWithObstacle);
    Listen(HoleObstacle::OnCharacterInHole, &GUIUniversalScreen::HoleObstacle_OnCharacterInHole);
}

void GUIUniversalScreen::RefreshCoins(bool isAdded) {
    // The total is read afresh and the event's amount ignored, so the label cannot drift. The
    // fraction is cut off: 12.9 coins read as 12.
    coinsLabel->SetText(std::to_string(TruncateToInt(StatsManager::CommonStats().Coins())));
    if (!isAdded || !isMainCoinsEffectAvailable)
        return;
    // Created at the first gain that may show it and then kept. It is left alone while it plays,
    // so a run of coins does not restart it.
    if (!coinsEffect)
        coinsEffect = ParticleSystemManager::Instance()->CreateSystem(ParticleSystemKeys::COINS_COUNTER_ADD, false, {},
                                                                      {}, coinsEffectParentTransform);
    if (coinsEffect && !coinsEffect->IsPlaying())
        coinsEffect->Play();
}

void GUIUniversalScreen::FlyingCharacter_OnFinishCollideWithObstacle(int comboCount, Vector3 worldPosition) {
    const Ref<ComboRewardControl> reward = CreateRewardControl();
    reward->Initilize(comboCount, WorldToOverlay(worldPosition));
    reward->Show();
}

void GUIUniversalScreen::HoleObstacle_OnCharacterInHole() {
    const Ref<HoleObstacle> hole = LevelManager::Instance()->ObstacleHole().As<HoleObstacle>();
    if (!hole)
        return;
    const Ref<ComboRewardControl> reward = CreateRewardControl();
    reward->Initilize(HOLE_COINS, WorldToOverlay(hole->TargetForGUI()->Position()),
                      {hole->ScaleAnnouncer(), HOLE_REWARD_GROWTH, {}, Vector3::One()});
    reward->Show();
}

Ref<ComboRewardControl> GUIUniversalScreen::CreateRewardControl() {
    return ObjectCreator::CreateObject(comboRewardControlTemplate->Owner(), GetTransform())
        ->GetComponent<ComboRewardControl>();
}

// Goes from the world to the game camera's screen point, back out through the GUI, and into the
// space of this transform, the parent of the reward controls. Depth is dropped so that the label
// lies in the overlay's plane.
Vector3 GUIUniversalScreen::WorldToOverlay(Vector3 worldPosition) const {
    const Vector3 onScreen = CameraController::Instance()->WorldToScreenPoint(worldPosition);
    return GetTransform()->InverseTransformPoint(GUIManager::ScreenToWorldPoint(onScreen)).WithZ(0);
}
