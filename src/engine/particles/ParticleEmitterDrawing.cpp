/*
 * Turns live particles into sprite draws and into the box that encloses them. Draw sends a
 * particle through Placement, which gives a matrix in the space the particles live in, then
 * through SpaceToWorld, and pairs the result with the colour from Tint. Growth, stretch and sway
 * are worked out while drawing and not stored in the particle, so WorldBounds has to allow for
 * their extremes itself.
 */
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Transform.h"
#include "engine/sprites/DrawSprite.h"

#include <algorithm>
#include <cmath>

namespace engine {

Bounds ParticleEmitter::WorldBounds() const {
    if (particles.empty())
        return {GetTransform()->Position(), {}};
    // Starts at 1, so a curve that only shrinks particles leaves the margin at full size.
    float growth = 1;
    for (const Curve::Key& key : sizeOverLife.keys)
        growth = std::max(growth, key.value);
    Bounds bounds{particles.front().position, {}};
    float margin = 0;
    for (const Particle& particle : particles) {
        bounds.Encapsulate(Vector3(particle.position));
        // The sum of both sides is at least the diagonal, so the margin holds at any rotation.
        // Sway counts twice because Placement subtracts one sine from another, and they can differ
        // by 2.
        const float length = std::abs(particle.size.x) + std::abs(particle.size.y) + Elongation(particle);
        margin = std::max(margin, length * growth + 2 * std::abs(particle.sway));
    }
    bounds.size += Vector3{2 * margin, 2 * margin, 0};
    return bounds.Transformed(SpaceToWorld());
}

void ParticleEmitter::Draw(DrawList& list) const {
    const Matrix toWorld = SpaceToWorld();
    for (const Particle& particle : particles) {
        // The modulo keeps the index in range if the list has become shorter since the birth.
        const SpriteRef& chosen = sprites.empty() ? sprite : sprites[particle.spriteIndex % sprites.size()];
        if (const SpriteDefinition* picture = chosen.Definition())
            DrawSprite(list, chosen, toWorld * Placement(particle, picture->untrimmedArea.Size()), Tint(particle));
    }
}

Matrix ParticleEmitter::SpaceToWorld() const {
    if (space == ParticleSpace::Local)
        return GetTransform()->LocalToWorld();
    // World particles already hold world x and y; only the depth still comes from the emitter.
    Matrix atOwnDepth;
    atOwnDepth.origin.z = GetTransform()->Position().z;
    return atOwnDepth;
}

float ParticleEmitter::Elongation(const Particle& particle) const {
    return stretch > 0 ? stretch * (particle.velocity + particle.drift).Length() : 0;
}

Matrix ParticleEmitter::Placement(const Particle& particle, Vector2 spriteSize) const {
    const float growth = sizeOverLife.keys.empty() ? 1 : sizeOverLife.Evaluate(particle.age / particle.life);
    const auto angleAt = [&](float turnsASecond) { return particle.phase + 2 * PI * turnsASecond * particle.age; };

    // The longer side of the sprite is brought to the particle's size: 4 by 2 at size 1 gets the
    // scale 0.25 and covers 1 by 0.5.
    Vector2 scale = particle.size / std::max(spriteSize.x, spriteSize.y);
    scale.x += Elongation(particle) / spriteSize.x;
    if (particle.tumble != 0)
        scale.x *= std::cos(angleAt(particle.tumble));
    const Vector2 forward =
        IsAligned() ? particle.lastHeading.Normalized().Rotated(particle.rotation) : Direction(particle.rotation);

    Matrix placement;
    placement.xAxis = forward * (scale.x * growth);
    placement.yAxis = Vector2{-forward.y, forward.x} * (scale.y * growth);
    placement.origin = particle.position;
    // Less the sine at birth, the offset starts at 0 and the particle appears where it was born.
    if (particle.sway != 0)
        placement.origin.x += particle.sway * (std::sin(angleAt(swayRate)) - std::sin(particle.phase));
    return placement;
}

Color32 ParticleEmitter::Tint(const Particle& particle) const {
    constexpr float FADING_SHARE = 0.3f; // of its life, where no curve says otherwise
    const float share = particle.age / particle.life;
    Color tint = color * particle.color * colorOverLife.Evaluate(share);
    // Without a curve the particle stays opaque for 70% of its life, then fades: at a share of
    // 0.85, 0.15 / 0.3 leaves half.
    tint.a *= Clamp01(alphaOverLife.keys.empty() ? (1 - share) / FADING_SHARE : alphaOverLife.Evaluate(share));
    // A premultiplied colour that covers nothing is simply added.
    return Color32::From(tint.Premultiplied().WithAlpha(tint.a * (1 - additive)));
}

} // namespace engine
