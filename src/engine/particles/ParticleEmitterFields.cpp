/*
 * Ties the emitter's settings to named data fields and checks that they make sense together. The
 * Describe functions pair names with members, while the ReadShortForm functions take a terser
 * spelling and return false when the node is in the long form. Pick is the part used at run time:
 * it draws one value from a range whenever a particle or burst needs it.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/data/DataNode.h"
#include "engine/math/Random.h"
#include "engine/particles/ParticleEmitter.h"

namespace engine {

void MinMax::Describe(Fields<MinMax>& fields) {
    fields.Add("min", &MinMax::min);
    fields.Add("max", &MinMax::max);
}

// A single number becomes a range with equal ends: 2 gives {2, 2}, and [1, 3] gives {1, 3}. On
// false the value is untouched.
bool MinMax::ReadShortForm(const DataNode& node, MinMax& value) {
    if (node.IsMap())
        return false;
    // Checked before the entries are indexed, as both must be there.
    if (node.IsList() && node.Size() != 2)
        node.FailExpecting("a number or [min, max]");
    value = node.IsList() ? MinMax{node[0].AsFloat(), node[1].AsFloat()} : MinMax{node.AsFloat(), node.AsFloat()};
    return true;
}

float MinMax::Pick() const {
    // A fixed value draws no random number.
    return min == max ? min : CosmeticRandom().Range(min, max);
}

void EmitterShape::Describe(Fields<EmitterShape>& fields) {
    fields.Add("kind", &EmitterShape::kind);
    fields.Add("radius", &EmitterShape::radius);
    fields.Add("size", &EmitterShape::size);
}

// The key names the kind: 'circle: 2' is a disc of radius 2, 'ring: 2' its rim, and 'box: [4, 1]'
// a rectangle 4 wide and 1 high.
bool EmitterShape::ReadShortForm(const DataNode& node, EmitterShape& value) {
    if (node.Find("kind"))
        return false;
    // The loop takes every key but box and ring for a circle, so the keys are checked first.
    node.ExpectKeys({"circle", "ring", "box"});
    // Each pass replaces the whole value, so the last shape wins and nothing of an earlier one is
    // left in it.
    value = {};
    // An effect that extends another adds its shape after the inherited one.
    for (const DataNode& shape : node.Children()) {
        if (shape.Key() == "box")
            value = {Kind::Box, 0, {shape[0].AsFloat(), shape[1].AsFloat()}};
        else
            value = {shape.Key() == "ring" ? Kind::Ring : Kind::Circle, shape.AsFloat(), {}};
    }
    return true;
}

void ParticleBurst::Describe(Fields<ParticleBurst>& fields) {
    // Seconds from the start of a round, not from the start of the effect.
    fields.Add("time", &ParticleBurst::time);
    fields.Add("count", &ParticleBurst::count);
}

void ParticleEmitter::Describe(Fields<ParticleEmitter>& fields) {
    fields.Base<Renderer>();
    fields.Add("duration", &ParticleEmitter::duration);
    fields.Add("delay", &ParticleEmitter::delay);
    fields.Add("loop", &ParticleEmitter::loop);
    fields.Add("prewarm", &ParticleEmitter::prewarm);
    fields.Add("autoPlay", &ParticleEmitter::autoPlay);
    fields.Add("usesUnscaledTime", &ParticleEmitter::usesUnscaledTime);
    fields.Add("simulationSpeed", &ParticleEmitter::simulationSpeed);
    // Fires at the start of each round, whereas the bursts below carry their own times.
    fields.Add("burst", &ParticleEmitter::burst);
    fields.Add("bursts", &ParticleEmitter::bursts);
    fields.Add("rate", &ParticleEmitter::rate);
    // The distance the emitter travels between two births; it works alongside the rate, with a
    // remainder of its own.
    fields.Add("spacing", &ParticleEmitter::spacing);
    fields.Add("maxParticles", &ParticleEmitter::maxParticles);
    fields.Add("shape", &ParticleEmitter::shape);
    fields.Add("space", &ParticleEmitter::space);
    fields.Add("life", &ParticleEmitter::life);
    fields.Add("speed", &ParticleEmitter::speed);
    fields.Add("direction", &ParticleEmitter::direction);
    fields.Add("spread", &ParticleEmitter::spread);
    fields.Add("even", &ParticleEmitter::even);
    fields.Add("inheritVelocity", &ParticleEmitter::inheritVelocity);
    fields.Add("gravity", &ParticleEmitter::gravity);
    fields.Add("drag", &ParticleEmitter::drag);
    fields.Add("velocityX", &ParticleEmitter::velocityX);
    fields.Add("velocityY", &ParticleEmitter::velocityY);
    fields.Add("orbit", &ParticleEmitter::orbit);
    fields.Add("sway", &ParticleEmitter::sway);
    fields.Add("swayRate", &ParticleEmitter::swayRate);
    fields.Add("floor", &ParticleEmitter::floor);
    fields.Add("bounce", &ParticleEmitter::bounce);
    fields.Add("sprite", &ParticleEmitter::sprite);
    // When not empty, this list takes the place of the single sprite.
    fields.Add("sprites", &ParticleEmitter::sprites);
    fields.Add("size", &ParticleEmitter::size);
    fields.Add("sizeMultiplier", &ParticleEmitter::sizeMultiplier);
    fields.Add("proportions", &ParticleEmitter::proportions);
    fields.Add("rotation", &ParticleEmitter::rotation);
    fields.Add("spin", &ParticleEmitter::spin);
    fields.Add("tumble", &ParticleEmitter::tumble);
    fields.Add("align", &ParticleEmitter::align);
    fields.Add("stretch", &ParticleEmitter::stretch);
    fields.Add("color", &ParticleEmitter::color);
    fields.Add("colors", &ParticleEmitter::colors);
    fields.Add("additive", &ParticleEmitter::additive);
    fields.Add("sizeOverLife", &ParticleEmitter::sizeOverLife);
    // Left empty, it gives way to a fade at the end of life; an empty sizeOverLife leaves the size
    // alone.
    fields.Add("alphaOverLife", &ParticleEmitter::alphaOverLife);
    fields.Add("colorOverLife", &ParticleEmitter::colorOverLife);
}

void ParticleEmitter::Validate(ContentCheck& check) const {
    check.Require(sprite.Definition() || !sprites.empty(), "an emitter needs a sprite or sprites");
    // One source of births is enough. A burst of 0 to 3 passes, as only its upper end counts.
    check.Require(burst.max > 0 || !bursts.empty() || rate > 0 || spacing > 0,
                  "an emitter needs a burst, bursts, a rate or a spacing");
    // Drawing divides the age by the life, so both ends of the range must be above 0.
    check.Require(duration > 0 && life.min > 0 && life.max > 0, "expected a duration and a life above 0");
    // Advance measures travel in world space only; elsewhere it stays zero and spacing would bring
    // no births.
    check.Require(spacing <= 0 || space == ParticleSpace::World, "spacing needs 'space: World'");
    for (const ParticleBurst& later : bursts)
        check.Require(later.time >= 0 && later.time < duration, "expected bursts before the end of the duration");
}

} // namespace engine
