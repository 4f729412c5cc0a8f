#pragma once

#include "engine/math/Vector.h"
#include "engine/physics/Collider2D.h"
#include "engine/scene/Layer.h"

#include <span>

namespace engine {

struct Hit2D {
    Ref<Collider2D> collider;
    Vector2 point;  // on the collider
    Vector2 normal; // out of the collider
    float distance = 0;
};

// Queries against the enabled 2D colliders, as they stand at this moment. A cast fills `hits` nearest first, one hit a
// collider, and returns how many. It reports what it overlaps at its start, accepts a length of zero and a direction of
// any length, and allocates nothing.
class Physics2D {
public:
    static int CapsuleCast(Vector2 center, Vector2 size, CapsuleDirection capsuleDirection, float degrees,
                           Vector2 direction, float distance, std::span<Hit2D> hits, Layer mask = Layer::All);
    static int Raycast(Vector2 origin, Vector2 direction, float distance, std::span<Hit2D> hits,
                       Layer mask = Layer::All);
    static Ref<Collider2D> OverlapPoint(Vector2 point, Layer mask = Layer::All);
};

} // namespace engine
