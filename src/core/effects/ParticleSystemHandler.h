#pragma once

#include "engine/scene/Component.h"

#include <optional>

namespace engine {
class ParticleEmitter;
}

// The root of an effect: plays, stops and inspects its emitters together.
class ParticleSystemHandler : public engine::Component {
public:
    static void Describe(engine::Fields<ParticleSystemHandler>& fields);

    // When flippable, the emitters' scale is first set to face one way or the other.
    void Play(bool isFlippable = false, bool isFlipped = false, bool isPlayWithChildrens = true);
    void PlayOnce(bool isFlippable = false, bool isFlipped = false, bool isPlayWithChildrens = true);
    // The particles that are alive finish their lives.
    void Stop();
    void Pause();
    virtual void Clear();
    void Simulate(float time, bool isWithChildrens = true, bool isNeedRestart = true, bool isFixedTimeStep = true);
    virtual void SetScaleChilds(float multiplyer);

    // These two ask whether any emitter is...
    bool IsPlaying() const;
    bool IsAlive() const;
    // ...and these whether all are.
    bool IsPaused() const;
    bool IsStopped() const;
    // Of the longest emitter, in seconds.
    float Duration() const;

    const std::vector<engine::Ref<engine::ParticleEmitter>>& ParticleSystems() const { return particleSystems; }

    template <class Visitor>
    void VisitAllParticleSystems(Visitor visitor) const {
        for (const engine::Ref<engine::ParticleEmitter>& emitter : particleSystems)
            if (emitter)
                visitor(emitter);
    }

    // Forgets the scale that its last user, or that user's parent, left it with.
    void RestoreScale();

private:
    void SetEmitterScales(engine::Vector3 scale);

    std::vector<engine::Ref<engine::ParticleEmitter>> particleSystems;

    std::optional<engine::Vector3> ownScale;
};
