/*
 * Moves the particles and gives birth to new ones. Advance moves the living, drops the expired,
 * then emits by time, by distance and by bursts, all of which end in Spawn. A Step carries what
 * the births of one call share: the time, the matrix into the particles' space, the emitter's
 * travel and the way down. Spawn itself ages a newborn by the part of the step since its birth, so
 * the older ones must be moved before emission.
 */
#include "engine/math/Random.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

Vector2 BirthPlace(const EmitterShape& shape, Vector2 heading) {
    RandomSource& random = CosmeticRandom();
    switch (shape.kind) {
    case EmitterShape::Kind::Point: break;
    case EmitterShape::Kind::Circle: return random.InsideUnitCircle() * shape.radius;
    // Placed along its own heading, a particle on the ring flies straight outwards.
    case EmitterShape::Kind::Ring: return heading * shape.radius;
    case EmitterShape::Kind::Box: return Vector2{random.Range(-0.5f, 0.5f), random.Range(-0.5f, 0.5f)} * shape.size;
    }
    return {};
}

template <class T>
int RandomIndex(const std::vector<T>& choices) {
    return CosmeticRandom().RangeInt(0, static_cast<int>(choices.size()));
}

} // namespace

void ParticleEmitter::Advance(float seconds) {
    const Matrix& toWorld = GetTransform()->LocalToWorld();
    Step step{seconds, {}, {}, {0, -1}};
    if (space == ParticleSpace::World) {
        step.toSpace = toWorld;
        // lastPosition must hold a value before the first world-space step.
        step.travel = toWorld.origin.XY() - *lastPosition;
    } else {
        // Gravity keeps pulling down the screen when a local emitter is turned; its scale must not
        // change the strength.
        step.down = toWorld.Inverse().TransformVector(step.down).XY().Normalized();
    }
    lastPosition = toWorld.origin.XY();

    for (Particle& particle : particles)
        Move(particle, seconds, step.down);
    // Removed before emission, the expired free their places under maxParticles.
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    if (isEmitting)
        Emit(step);
}

void ParticleEmitter::Emit(const Step& step) {
    // The lower limit lets the loop below come to an end even with a duration of 0.
    const float round = std::max(duration, 0.01f);
    float from = clock;
    clock += step.seconds;
    if (clock <= 0)
        return;

    // Only time inside the round counts. With a duration of 1, a step from 0.95 to 1.05 counts
    // 0.05 seconds without a loop and 0.1 with one.
    if (rate > 0)
        EmitStream(step, rate * ((loop ? clock : std::min(clock, round)) - std::max(from, 0.0f)), owedByTime);
    if (spacing > 0)
        EmitStream(step, step.travel.Length() / spacing, owedByDistance);
    EmitBursts(step, from, clock);
    // The same step when looping fires bursts from 0.95 to 1.05, then from 0 to 0.05, so a burst
    // at 0 starts the new round.
    while (loop && clock >= round) {
        clock -= round;
        EmitBursts(step, 0, clock);
    }
    isEmitting = clock < round;
}

void ParticleEmitter::EmitBursts(const Step& step, float from, float to) {
    const auto fire = [&](const ParticleBurst& due) {
        // The end is left out, so a burst exactly on the border of two steps fires once, in the
        // later.
        if (due.time < from || due.time >= to)
            return;
        const int count = RoundToInt(due.count.Pick());
        for (int i = 0; i < count; ++i) {
            // Four particles get the shares 0.125, 0.375, 0.625 and 0.875, a quarter of the spread
            // apart.
            const float evenShare = (static_cast<float>(i) + 0.5f) / static_cast<float>(count);
            Spawn(step, (to - due.time) / step.seconds, even ? evenShare : CosmeticRandom().Value());
        }
    };
    fire({0, burst});
    std::ranges::for_each(bursts, fire);
}

// Births are spread over the step, so that the trail of a fast emitter is not a string of clumps.
void ParticleEmitter::EmitStream(const Step& step, float amount, float& owed) {
    // The fraction is carried over: 0.5 owed plus 0.8 makes 1.3, so one is born, 0.3 stays, and
    // the birth lies 0.3 / 0.8 of the step back. The cap limits the births after a long step.
    owed = std::min(owed + amount, static_cast<float>(maxParticles));
    while (owed >= 1) {
        owed -= 1;
        Spawn(step, Clamp01(owed / amount), CosmeticRandom().Value());
    }
}

void ParticleEmitter::Spawn(const Step& step, float earliness, float fanShare) {
    // A birth refused here is lost, not postponed, as the stream has already paid for it.
    if (ParticleCount() >= maxParticles)
        return;
    const Matrix& toSpace = step.toSpace;
    const Vector2 heading = Direction(direction + (fanShare - 0.5f) * spread);
    // Is -1 under a mirrored transform, where turns have to run the other way.
    const float mirror = Sign(Cross(toSpace.xAxis, toSpace.yAxis).z);

    Particle& particle = particles.emplace_back();
    particle.life = life.Pick();
    particle.scale = toSpace.yAxis.Length();
    // Where the emitter was at the moment of birth, not where it is now.
    particle.home = toSpace.origin.XY() - step.travel * earliness;
    particle.position = particle.home + toSpace.TransformVector(BirthPlace(shape, heading)).XY();
    particle.velocity =
        toSpace.TransformVector(heading * speed.Pick()).XY() + step.travel * (inheritVelocity / step.seconds);
    // Kept apart from the velocity, so that drag and gravity leave it alone.
    particle.drift = toSpace.TransformVector(Vector2{velocityX.Pick(), velocityY.Pick()}).XY();
    particle.gravity = gravity.Pick() * particle.scale;
    particle.orbit = orbit.Pick() * mirror;
    particle.sway = sway.Pick() * particle.scale;
    particle.spin = spin.Pick() * mirror;
    particle.tumble = tumble.Pick();
    particle.phase = CosmeticRandom().Range(0, 2 * PI);

    // An aligned particle already faces the mirrored way; it only has to stay the right side up.
    const Vector2 flip = IsAligned() ? Vector2{1, mirror} : Vector2{mirror, 1};
    particle.size = proportions * flip * (size.Pick() * sizeMultiplier * particle.scale);
    particle.rotation = rotation.Pick() * mirror + (IsAligned() ? 0 : SignedAngle({0, 1}, toSpace.yAxis.XY()));
    particle.lastHeading = toSpace.TransformVector(heading).XY();
    particle.color = colors.empty() ? Color::White() : colors[RandomIndex(colors)];
    particle.spriteIndex = RandomIndex(sprites);
    Move(particle, earliness * step.seconds, step.down);
}

void ParticleEmitter::Move(Particle& particle, float seconds, Vector2 down) const {
    particle.age += seconds;
    particle.rotation += particle.spin * seconds;
    particle.velocity += down * (particle.gravity * seconds);
    // The exponential gives the same slowing however the time is divided into steps.
    if (drag > 0)
        particle.velocity *= std::exp(-drag * seconds);
    const Vector2 velocity = particle.velocity + particle.drift;
    particle.position += velocity * seconds;
    // Below one unit a second the old heading stays, so a nearly resting particle does not flip
    // about.
    if (velocity.SquaredLength() > 1)
        particle.lastHeading = velocity;

    if (particle.orbit != 0) {
        const float turn = particle.orbit * seconds;
        particle.position = particle.home + (particle.position - particle.home).Rotated(turn);
        particle.velocity = particle.velocity.Rotated(turn);
        particle.lastHeading = particle.lastHeading.Rotated(turn);
    }
    if (floor)
        Bounce(particle, particle.home.y + *floor * particle.scale);
}

void ParticleEmitter::Bounce(Particle& particle, float height) const {
    constexpr float GRIP = 0.7f; // what a touch of the floor leaves of sliding and turning
    // A particle already on its way up is left alone, so one bounce is not undone by the next
    // step.
    if (particle.position.y >= height || particle.velocity.y >= 0)
        return;
    particle.position.y = height;
    // With a bounce of 0.5, a velocity of (2, -4) becomes (1.4, 2).
    particle.velocity = particle.velocity * Vector2{GRIP, -bounce};
    particle.spin *= GRIP;
}

} // namespace engine
