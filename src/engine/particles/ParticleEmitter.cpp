#include "engine/particles/ParticleEmitter.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/time/Time.h"

#include <algorithm>
#include <utility>

namespace engine {

namespace {

constexpr float COARSE_STEP = 0.05f; // seconds

template <class Visitor>
void VisitBelow(const Transform& parent, Visitor& visit) {
    for (const Ref<Transform>& child : parent.Children()) {
        const SceneObject& object = *child->Owner();
        if (!object.IsActiveSelf())
            continue;
        for (const std::unique_ptr<Component>& component : object.Components())
            if (auto* emitter = dynamic_cast<ParticleEmitter*>(component.get()); emitter && emitter->IsEnabled())
                visit(*emitter);
        VisitBelow(*child, visit);
    }
}

} // namespace

template <class Visitor>
void ParticleEmitter::Visit(bool withChildren, Visitor visit) {
    visit(*this);
    if (withChildren)
        VisitBelow(*GetTransform(), visit);
}

void ParticleEmitter::Play(bool withChildren) {
    Visit(withChildren, [](ParticleEmitter& emitter) {
        emitter.hasJustResumed |= std::exchange(emitter.isPaused, false);
        const bool goesOn = emitter.hasJustResumed ? emitter.IsPlaying() : emitter.isEmitting && emitter.loop;
        if (!goesOn)
            emitter.Restart();
    });
}

void ParticleEmitter::Stop(bool withChildren, ParticleStop behavior) {
    Visit(withChildren, [behavior](ParticleEmitter& emitter) {
        emitter.isEmitting = false;
        emitter.isPaused = false;
        emitter.isStopRequested = true;
        if (behavior == ParticleStop::StopEmittingAndClear)
            emitter.particles.clear();
    });
}

void ParticleEmitter::Pause(bool withChildren) {
    Visit(withChildren, [](ParticleEmitter& emitter) { emitter.isPaused = true; });
}

void ParticleEmitter::Clear(bool withChildren) {
    Visit(withChildren, [](ParticleEmitter& emitter) { emitter.particles.clear(); });
}

void ParticleEmitter::Simulate(float seconds, bool withChildren, bool restart, bool fixedTimeStep) {
    Visit(withChildren, [=](ParticleEmitter& emitter) {
        if (restart) {
            emitter.particles.clear();
            emitter.Restart();
        }
        emitter.FastForward(seconds, fixedTimeStep ? World::TICK : COARSE_STEP);
        emitter.isPaused = true;
    });
}

bool ParticleEmitter::IsPlaying() const {
    return !isPaused && !isStopRequested && IsAlive(false);
}

bool ParticleEmitter::IsAlive(bool withChildren) const {
    bool isAlive = isEmitting || !particles.empty();
    auto ask = [&isAlive](const ParticleEmitter& child) { isAlive = isAlive || child.IsAlive(false); };
    if (withChildren && !isAlive)
        VisitBelow(*GetTransform(), ask);
    return isAlive;
}

void ParticleEmitter::OnEnable() {
    if (autoPlay)
        Play(false);
}

void ParticleEmitter::Animate() {
    hasJustResumed = false;
    if (!isPaused && IsAlive(false))
        FastForward((usesUnscaledTime ? Time::UnscaledDeltaTime() : Time::DeltaTime()) * simulationSpeed, COARSE_STEP);
}

void ParticleEmitter::OnDisable() {
    Stop(false, ParticleStop::StopEmittingAndClear);
}

void ParticleEmitter::Restart() {
    isEmitting = true;
    isStopRequested = false;
    clock = -delay;
    owedByTime = 0.999f; // a stream begins with a particle, not with a wait
    owedByDistance = 0;
    lastPosition.reset();
}

void ParticleEmitter::FastForward(float seconds, float longestStep) {
    // The first step is the first time that a pooled effect is sure to be in its place.
    if (!lastPosition) {
        lastPosition = GetTransform()->Position().XY();
        if (prewarm && loop)
            FastForward(delay + life.max, COARSE_STEP);
    }
    const int steps = CeilToInt(seconds / longestStep);
    for (int i = 0; i < steps && IsAlive(false); ++i)
        Advance(seconds / static_cast<float>(steps));
}

} // namespace engine
