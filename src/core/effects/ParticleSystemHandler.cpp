/*
 * Passes commands on to the emitters listed in particleSystems and answers questions about them as
 * a group. Commands go through VisitAllParticleSystems and the yes-or-no queries through Any; both
 * pass over empty references, so the list may have gaps.
 */
#include "core/effects/ParticleSystemHandler.h"

#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>

using namespace engine;

namespace {

using Emitter = Ref<ParticleEmitter>;

// False for an empty list, or for one that holds nothing but empty references.
template <class Test>
bool Any(const std::vector<Emitter>& emitters, Test test) {
    return std::ranges::any_of(emitters, [&](Emitter emitter) { return emitter && test(*emitter); });
}

} // namespace

void ParticleSystemHandler::Describe(Fields<ParticleSystemHandler>& fields) {
    fields.Add("particleSystems", &ParticleSystemHandler::particleSystems);
}

void ParticleSystemHandler::Play(bool isFlippable, bool isFlipped, bool isPlayWithChildrens) {
    // A flip sets the scale to (-1, 1, 1), replacing whatever local scale the emitters had. When
    // not flippable, isFlipped is ignored and an earlier flip stays.
    if (isFlippable)
        SetEmitterScales({isFlipped ? -1.0f : 1.0f, 1, 1});
    VisitAllParticleSystems([&](Emitter emitter) { emitter->Play(isPlayWithChildrens); });
}

void ParticleSystemHandler::PlayOnce(bool isFlippable, bool isFlipped, bool isPlayWithChildrens) {
    Play(isFlippable, isFlipped, isPlayWithChildrens);
}

void ParticleSystemHandler::Stop() {
    VisitAllParticleSystems([](Emitter emitter) { emitter->Stop(); });
}

void ParticleSystemHandler::Pause() {
    VisitAllParticleSystems([](Emitter emitter) { emitter->Pause(); });
}

void ParticleSystemHandler::Clear() {
    VisitAllParticleSystems([](Emitter emitter) { emitter->Clear(); });
}

void ParticleSystemHandler::Simulate(float time, bool isWithChildrens, bool isNeedRestart, bool isFixedTimeStep) {
    VisitAllParticleSystems(
        [&](Emitter emitter) { emitter->Simulate(time, isWithChildrens, isNeedRestart, isFixedTimeStep); });
}

void ParticleSystemHandler::SetScaleChilds(float multiplyer) {
    SetEmitterScales(Vector3::One() * multiplyer);
}

void ParticleSystemHandler::SetEmitterScales(Vector3 scale) {
    VisitAllParticleSystems([&](Emitter emitter) { emitter->GetTransform()->SetLocalScale(scale); });
}

bool ParticleSystemHandler::IsPlaying() const {
    return Any(particleSystems, [](const ParticleEmitter& emitter) { return emitter.IsPlaying(); });
}

bool ParticleSystemHandler::IsAlive() const {
    return Any(particleSystems, [](const ParticleEmitter& emitter) { return emitter.IsAlive(); });
}

// Asked as "no emitter is unpaused", so a handler without emitters counts as paused, and likewise
// as stopped, while IsPlaying and IsAlive are false for it.
bool ParticleSystemHandler::IsPaused() const {
    return !Any(particleSystems, [](const ParticleEmitter& emitter) { return !emitter.IsPaused(); });
}

bool ParticleSystemHandler::IsStopped() const {
    return !Any(particleSystems, [](const ParticleEmitter& emitter) { return !emitter.IsStopped(); });
}

float ParticleSystemHandler::Duration() const {
    // Zero is the answer when there are no emitters; durations of 1, 3 and 2 give 3.
    float longest = 0;
    VisitAllParticleSystems([&](Emitter emitter) { longest = std::max(longest, emitter->duration); });
    return longest;
}

void ParticleSystemHandler::RestoreScale() {
    // The first call records the current scale and later calls put it back, so the first must come
    // before anyone changes it. Recorded at 2 and later left at 0.5, the scale becomes 2 again.
    ownScale = ownScale.value_or(GetTransform()->LocalScale());
    GetTransform()->SetLocalScale(*ownScale);
}
