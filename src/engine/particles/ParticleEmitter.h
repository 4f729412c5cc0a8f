#pragma once

#include "engine/math/Curve.h"
#include "engine/math/Gradient.h"
#include "engine/render/Renderer.h"
#include "engine/sprites/SpriteAtlas.h"

namespace engine {

// A number drawn afresh for each particle. Content writes one number, or [min, max].
struct MinMax {
    float min = 0;
    float max = 0;

    static void Describe(Fields<MinMax>& fields);
    static bool ReadShortForm(const DataNode& node, MinMax& value);

    float Pick() const;

    bool operator==(const MinMax&) const = default;
    constexpr MinMax operator*(float factor) const { return {min * factor, max * factor}; }
};

// Where particles are born. Content writes {circle: 40}, {ring: 40} or {box: [200, 20]}.
struct EmitterShape {
    // On a ring a particle is born on the side that it is launched towards.
    ENGINE_NESTED_ENUM(Kind, Point, Circle, Ring, Box);

    Kind kind = Kind::Point;
    float radius = 0;
    Vector2 size;

    static void Describe(Fields<EmitterShape>& fields);
    static bool ReadShortForm(const DataNode& node, EmitterShape& value);
};

struct ParticleBurst {
    float time = 0;
    MinMax count;

    static void Describe(Fields<ParticleBurst>& fields);
};

// Local particles move with their emitter; World ones stay where they were let go.
ENGINE_ENUM(ParticleSpace, Local, World);
ENGINE_ENUM(ParticleStop, StopEmitting, StopEmittingAndClear);

// Makes, moves and draws flat particles; docs/effects.md explains the fields. It runs headless too. Its children are
// the emitters on the objects below its own. Disabling it stops and clears it.
class ParticleEmitter : public Renderer {
public:
    static void Describe(Fields<ParticleEmitter>& fields);
    void Validate(ContentCheck& check) const override;

    // Resumes a paused emitter, leaves a running loop alone, and otherwise starts over; live particles stay.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, ParticleStop behavior = ParticleStop::StopEmitting);
    void Pause(bool withChildren = true);
    // Removes the live particles; emission goes on.
    void Clear(bool withChildren = true);
    // Fast-forwards and leaves the emitter paused. Without fixedTimeStep it takes fewer, longer steps.
    void Simulate(float seconds, bool withChildren = true, bool restart = true, bool fixedTimeStep = true);

    // From Play until it is paused or stopped, or has run out and its last particle has died.
    bool IsPlaying() const;
    bool IsPaused() const { return isPaused; }
    bool IsStopped() const { return !IsPlaying() && !IsPaused(); }
    // Whether it has particles or will make more.
    bool IsAlive(bool withChildren = true) const;
    int ParticleCount() const { return static_cast<int>(particles.size()); }

    Bounds WorldBounds() const override;
    void Draw(DrawList& list) const override;

    // When particles are made. Times are in seconds.
    float duration = 1;
    float delay = 0;
    bool loop = false;
    bool prewarm = false;
    bool autoPlay = false; // whenever it is enabled
    bool usesUnscaledTime = false;
    float simulationSpeed = 1;
    MinMax burst; // at the start of each round
    std::vector<ParticleBurst> bursts;
    float rate = 0;    // a second
    float spacing = 0; // units that the emitter travels between two particles
    int maxParticles = 300;

    // How they start. Angles are in degrees.
    EmitterShape shape;
    ParticleSpace space = ParticleSpace::Local;
    MinMax life{1, 1};
    MinMax speed;
    float direction = 90;
    float spread = 360;
    bool even = false; // a burst is fanned out at equal angles
    float inheritVelocity = 0;

    // How they move.
    MinMax gravity; // units a second squared, down the screen
    float drag = 0;
    MinMax velocityX; // added throughout life, and not slowed by drag
    MinMax velocityY;
    MinMax orbit; // degrees a second about the emitter
    MinMax sway;  // units from side to side
    float swayRate = 1;
    std::optional<float> floor; // the height, from the emitter, that they bounce on
    float bounce = 0.4f;

    // How they look.
    SpriteRef sprite;
    std::vector<SpriteRef> sprites; // one at random, in place of sprite
    MinMax size{40, 40};            // the sprite's longer side
    float sizeMultiplier = 1;       // for particles yet to be born
    Vector2 proportions = Vector2::One();
    MinMax rotation;
    MinMax spin;
    MinMax tumble; // turns a second about the sprite's upright axis
    bool align = false;
    float stretch = 0; // seconds of travel added to the length
    Color color;
    std::vector<Color> colors; // one at random, times color
    float additive = 0;
    Curve sizeOverLife;
    Curve alphaOverLife;
    Gradient colorOverLife;

protected:
    void OnEnable() override;
    void Animate() override;
    void OnDisable() override;

private:
    // Lengths and directions are in the emitter's space, or in the world's.
    struct Particle {
        Vector2 position;
        Vector2 velocity;
        Vector2 drift;
        Vector2 lastHeading; // kept when it comes to rest
        Vector2 home;        // where the emitter was at its birth
        Vector2 size;        // mirrored by a negative x
        Color color;
        float age = 0;
        float life = 1;
        float scale = 1; // the emitter's at its birth, for a particle of the world
        float gravity = 0;
        float rotation = 0;
        float spin = 0;
        float orbit = 0;
        float sway = 0;
        float tumble = 0;
        float phase = 0; // radians, of sway and tumble
        int spriteIndex = 0;
    };

    // The emitter's surroundings during one step.
    struct Step {
        float seconds = 0;
        Matrix toSpace;
        Vector2 travel; // of the emitter, in the world
        Vector2 down;
    };

    template <class Visitor>
    void Visit(bool withChildren, Visitor visit);
    void Restart();
    void FastForward(float seconds, float longestStep);
    void Advance(float seconds);
    void Emit(const Step& step);
    void EmitBursts(const Step& step, float from, float to);
    void EmitStream(const Step& step, float amount, float& owed);
    // The particle was born `earliness` of the step ago, and leaves at `fanShare` of the spread.
    void Spawn(const Step& step, float earliness, float fanShare);
    void Move(Particle& particle, float seconds, Vector2 down) const;
    void Bounce(Particle& particle, float height) const;

    bool IsAligned() const { return align || stretch > 0; }
    Matrix SpaceToWorld() const;
    float Elongation(const Particle& particle) const;
    // From its sprite's units to the particles' space.
    Matrix Placement(const Particle& particle, Vector2 spriteSize) const;
    Color32 Tint(const Particle& particle) const;

    std::vector<Particle> particles; // the oldest first
    bool isEmitting = false;
    bool isPaused = false;
    bool isStopRequested = false;
    bool hasJustResumed = false; // a second Play in that frame, through a parent, must not start it over
    float clock = 0;             // within the round; negative during the delay
    float owedByTime = 0;
    float owedByDistance = 0;
    std::optional<Vector2> lastPosition;
};

} // namespace engine
