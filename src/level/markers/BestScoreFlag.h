#pragma once

#include "level/backgrounds/BackgroundLayer.h"

class ParticleSystemHandler;

// Stands where the player's best throw in this level ended. Passing it slows time for a moment.
class BestScoreFlag : public engine::Component {
public:
    static void Describe(engine::Fields<BestScoreFlag>& fields);
    void Validate(engine::ContentCheck& check) const override;

    void Init(float xPosition);
    void StopLineReachEffect();

    engine::Vector3 RainbowPositionOffset() const { return rainbowPositionOffset; }

private:
    void RampTimeScaleTo(float scale) const;

    engine::Vector3 rainbowPositionOffset;
    float highScoreCrossingTimeScale = 1;
    float highScoreCrossingTimeScaleDuration = 0; // seconds of scaled time, for each of the two ramps

    engine::Ref<ParticleSystemHandler> rainbowEffect;
};

// The layer that carries the flag.
class BackgroundBestScoreBoardLayer : public BackgroundLayer {
public:
    static void Describe(engine::Fields<BackgroundBestScoreBoardLayer>& fields);

    void InitLayer(bool isNeedTile) override;

protected:
    void OnEnable() override;

private:
    void LevelManager_OnBestScoreReached();

    engine::Ref<BestScoreFlag> bestScoreFlag;
    float bestScoreFlagStartSpawnBuffer = 2000; // a shorter best distance gets no flag

    bool isShowedFlag = false;
};
