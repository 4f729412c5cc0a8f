/*
 * Shows a flag at the best distance and, when that distance is reached, stops its idle rainbow and
 * slows time for a moment. The layer decides in InitLayer whether the flag is shown and remembers
 * it, so that the later event does nothing for a hidden flag. On the event the flag runs the
 * slowdown first, and then the layer plays the crossing effect at the same offset.
 */
#include "level/markers/BestScoreFlag.h"

#include "core/effects/ParticleSystemHandler.h"
#include "core/effects/ParticleSystemKeys.h"
#include "core/effects/ParticleSystemManager.h"
#include "core/scheduling/Scheduler.h"
#include "core/shell/GameManager.h"
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "level/LevelManager.h"
#include "progression/stats/StatsManager.h"

#include <cmath>

using namespace engine;

void BestScoreFlag::Describe(Fields<BestScoreFlag>& fields) {
    fields.Add("rainbowPositionOffset", &BestScoreFlag::rainbowPositionOffset);
    fields.Add("highScoreCrossingTimeScale", &BestScoreFlag::highScoreCrossingTimeScale);
    fields.Add("highScoreCrossingTimeScaleDuration", &BestScoreFlag::highScoreCrossingTimeScaleDuration);
}

void BestScoreFlag::Validate(ContentCheck& check) const {
    check.Require(highScoreCrossingTimeScale > 0, "time that has stopped never speeds up again");
}

void BestScoreFlag::Init(float xPosition) {
    GetTransform()->SetPosition({xPosition, GetTransform()->Position().y, 0});
    rainbowEffect = ParticleSystemManager::Instance()->CreateSystem(ParticleSystemKeys::RECORD_RAINBOW_IDLE, true,
                                                                    rainbowPositionOffset, {}, GetTransform());
    if (rainbowEffect)
        rainbowEffect->Play();
}

// Without a rainbow there is no slowdown either, as the return comes before the ramps.
void BestScoreFlag::StopLineReachEffect() {
    if (!rainbowEffect)
        return;
    rainbowEffect->Stop();
    rainbowEffect->Owner()->SetActive(false);
    RampTimeScaleTo(highScoreCrossingTimeScale);
    // The delay equals the length of the first ramp, so time starts to recover just as the slowing
    // ends: with 0.5 it slows for 0.5 and then recovers over another 0.5.
    Scheduler::Instance()->CallMethodWithDelay(
        this, [this] { RampTimeScaleTo(1); }, highScoreCrossingTimeScaleDuration);
}

void BestScoreFlag::RampTimeScaleTo(float scale) const {
    const Ref<GameManager> game = GameManager::Instance();
    // Starts from the current scale, so a ramp that begins while time is already altered causes no
    // jump.
    game->ChangeTimeScale(game->TimeScale(), scale, highScoreCrossingTimeScaleDuration);
}

void BackgroundBestScoreBoardLayer::Describe(Fields<BackgroundBestScoreBoardLayer>& fields) {
    fields.Base<BackgroundLayer>();
    fields.Add("bestScoreFlag", &BackgroundBestScoreBoardLayer::bestScoreFlag).Required();
    fields.Add("bestScoreFlagStartSpawnBuffer", &BackgroundBestScoreBoardLayer::bestScoreFlagStartSpawnBuffer);
}

void BackgroundBestScoreBoardLayer::InitLayer(bool) {
    // The caller's choice is ignored because there is one flag, which must not be tiled.
    BackgroundLayer::InitLayer(false);
    const float bestDistance = StatsManager::GameStats().MaxDistanceInCurrentLevel();
    isShowedFlag = std::abs(bestDistance) > bestScoreFlagStartSpawnBuffer;
    bestScoreFlag->Owner()->SetActive(isShowedFlag);
    // Flight runs towards negative x, so a best distance of 3500 puts the flag at -3500.
    if (isShowedFlag)
        bestScoreFlag->Init(-bestDistance);
}

void BackgroundBestScoreBoardLayer::OnEnable() {
    Listen(LevelManager::OnBestScoreReached, &BackgroundBestScoreBoardLayer::LevelManager_OnBestScoreReached);
}

void BackgroundBestScoreBoardLayer::LevelManager_OnBestScoreReached() {
    if (!isShowedFlag)
        return;
    bestScoreFlag->StopLineReachEffect();
    ParticleSystemManager::Instance()->PlaySystemOnce(ParticleSystemKeys::RECORD_RAINBOW_CROSSED,
                                                      bestScoreFlag->RainbowPositionOffset(), {},
                                                      bestScoreFlag->GetTransform());
}
