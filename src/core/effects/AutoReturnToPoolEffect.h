#pragma once

#include "engine/particles/ParticleEmitter.h"

// Stops its effect after a time, and a little later returns it to its pool.
class AutoReturnToPoolEffect : public engine::Component {
public:
    static void Describe(engine::Fields<AutoReturnToPoolEffect>& fields);

    float LifeTime() const { return lifeTime; }
    float BeforeMoveToPoolDelay() const { return beforeMoveToPoolDelay; }
    // Starts the countdown, in scaled time.
    void StartMoveToPool();

protected:
    void OnEnable() override;

private:
    void AlignWithGround();
    engine::Routine MoveToPool();

    bool isOnStart = true; // count down whenever it is enabled
    float lifeTime = 0;
    engine::ParticleStop particleSystemStopBehavior = engine::ParticleStop::StopEmitting;
    float beforeMoveToPoolDelay = 2;
    bool isMustConsiderTerrainNormalForHitEffect = false;
};
