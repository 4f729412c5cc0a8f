/*
 * Checks 2D casts and overlaps against the collider shapes, and the picking of 3D boxes by a ray.
 * Content spawns the colliders, and the casts write into the fixture's array of two hits, nearest
 * first, and return how many they found. Most expected values come from plain geometry: a lying
 * capsule reaches 50 ahead of its centre and 20 to the sides.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics2D.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

class PhysicsTest : public testing::Test {
protected:
    // A capsule 100 long and 40 thick, lying flat.
    int Sweep(Vector2 from, Vector2 direction, float distance, float degrees = 0) {
        return Physics2D::CapsuleCast(from, {100, 40}, CapsuleDirection::Horizontal, degrees, direction, distance,
                                      hits);
    }

    void ExpectFirstHit(float distance, Vector2 point, Vector2 normal) const {
        EXPECT_NEAR(hits[0].distance, distance, 0.05f);
        EXPECT_LT((hits[0].point - point).Length(), 0.1f) << hits[0].point.x << ", " << hits[0].point.y;
        EXPECT_LT((hits[0].normal - normal).Length(), 0.002f) << hits[0].normal.x << ", " << hits[0].normal.y;
    }

    TestWorld world;
    std::array<Hit2D, 2> hits;
};

} // namespace

TEST_F(PhysicsTest, CastsFindTheSurfaceOfEachShape) {
    // The shapes differ but share a right surface at x = 50, so one set of checks serves them all.
    // The mirrored box, for example, spans -25 to -5 before its scale of -2 and 10 to 50 after it.
    const char* shapes[] = {
        "BoxCollider2D: {size: [100, 60]}",
        "{scale: [-2, 2], BoxCollider2D: {size: 20, offset: [-15, 0]}}",
        "{rotation: 90, BoxCollider2D: {size: [300, 100]}}",
        "{scale: 2, CircleCollider2D: {radius: 25}}",
        "CapsuleCollider2D: {size: [100, 30], direction: Horizontal}",
        "CapsuleCollider2D: {size: [100, 300]}",
        "PolygonCollider2D: {points: [[50, 40], [-80, 0], [50, -40]]}",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        const auto collider = world.Spawn<Collider2D>(shape);
        // The direction is not of unit length; distances are still in world units, 200 - 50 = 150.
        ASSERT_EQ(Physics2D::Raycast({200, 0}, {-7, 0}, 500, hits), 1);
        ExpectFirstHit(150, {50, 0}, {1, 0});
        ASSERT_EQ(Sweep({200, 0}, {-1, 0}, 500), 1);
        // The capsule's tip leads by 50 and so touches after 100; a sweep of 99 falls short.
        ExpectFirstHit(100, {50, 0}, {1, 0});
        EXPECT_EQ(Sweep({200, 0}, {-1, 0}, 99), 0);
        EXPECT_EQ(Sweep({200, 0}, {1, 0}, 500), 0);

        // This takes the shape out of the way of the next one, and shows that the bounds stay
        // right while inactive.
        collider->Owner()->SetActive(false);
        EXPECT_NEAR(collider->WorldBounds().Max().x, 50, 0.01f);
    }
}

TEST_F(PhysicsTest, KeepsTheNearestHitsAndSeesChangesAtOnce) {
    const auto far = world.Spawn<Collider2D>("{position: [300, 0], CircleCollider2D: {radius: 10}}");
    const auto near = world.Spawn<Collider2D>("{position: [100, 0], CircleCollider2D: {radius: 10}}");
    const auto middle = world.Spawn<Collider2D>("{position: [200, 0], layer: Player, CircleCollider2D: {radius: 10}}");
    const auto cast = [&](Layer mask) {
        // Three colliders lie on the ray but the array holds two, so the farthest is dropped,
        // whatever the order of spawning.
        const int count = Physics2D::Raycast({}, {1, 0}, 1000, hits, mask);
        return std::vector{hits[0].collider, count == 2 ? hits[1].collider : nullptr};
    };
    EXPECT_EQ(cast(Layer::All), (std::vector{near, middle}));
    EXPECT_EQ(cast(Layer::World), (std::vector{near, far}));
    // No tick follows these changes: the next cast must see them by itself.
    near->SetEnabled(false);
    far->GetTransform()->SetPosition({50, 0, 0});
    EXPECT_EQ(cast(Layer::All), (std::vector{far, middle}));
}

TEST_F(PhysicsTest, ReportsOverlapsAtTheStartEvenWithoutLength) {
    const auto box = world.Spawn<Collider2D>("BoxCollider2D: {size: 100}");
    // The capsule's left tip is at 45, already 5 inside the box. Without a direction to go by, the
    // hit still has the face's point and normal.
    ASSERT_EQ(Sweep({95, 0}, {}, 0), 1);
    ExpectFirstHit(0, {50, 0}, {1, 0});
    EXPECT_EQ(Sweep({0, 0}, {0, 1}, 500), 1);
    EXPECT_EQ(hits[0].distance, 0);
    // Upright, it reaches only 20 to the side, to 75, and misses.
    EXPECT_EQ(Sweep({95, 0}, {}, 0, 90), 0);
    EXPECT_EQ(Physics2D::OverlapPoint({49, 49}), box);
    EXPECT_FALSE(Physics2D::OverlapPoint({51, 49}));
}

TEST_F(PhysicsTest, StaysExactFarDownAnEnormousGround) {
    // The top of the ground is at y = 0. Near x = -500000 neighbouring floats are 1/32 apart, so
    // careless steps would soon exceed the tolerances.
    world.Spawn("{position: [0, -500], BoxCollider2D: {size: [20000000, 1000]}}");
    ASSERT_EQ(Physics2D::Raycast({-500000, 30}, {-4, -3}, 100, hits), 1);
    ExpectFirstHit(50, {-500040, 0}, {0, 1});
    // The direction falls 0.6 per unit. The upright capsule's lower end starts at 30, as the ray
    // did, so both travel 50.
    ASSERT_EQ(Sweep({-500000, 80}, {-4, -3}, 100, 90), 1);
    ExpectFirstHit(50, {-500040, 0}, {0, 1});
    // Lying flat, the capsule clears the ground by 0.1 along the whole way.
    EXPECT_EQ(Sweep({-500000, 20.1f}, {-1, 0}, 5000), 0);
}

TEST_F(PhysicsTest, PicksTheNearestBoxAndOfEqualOnesTheLast) {
    const auto back = world.Spawn<BoxCollider>("{position: [0, 0, 10], BoxCollider: {size: [400, 400, 1]}}");
    // Turned by 45 degrees, the box reaches about 70.7 along x but only 50 along the diagonal: it
    // contains (65, 0) and not (45, 45).
    const auto front = world.Spawn<BoxCollider>("{rotation: 45, BoxCollider: {size: [100, 100, 0]}}");
    const auto small = world.Spawn<BoxCollider>("{scale: [-3, 3, 1], BoxCollider: {size: [10, 10, 0]}}");
    // A scale of 0 leaves this box no extent. It is nearest to the ray's start and must still not
    // be picked.
    world.Spawn("{position: [0, 0, -50], scale: 0, BoxCollider: {size: 900}}");
    const auto pick = [](Vector2 at, float reach = 1000) { return BoxCollider::Pick({{at, -100}, {0, 0, 1}}, reach); };
    EXPECT_EQ(pick({0, 0}), small);
    EXPECT_EQ(pick({65, 0}), front);
    EXPECT_EQ(pick({45, 45}), back);
    // The face of the back box is at 9.5, or 109.5 from the ray's start, beyond this reach.
    EXPECT_FALSE(pick({45, 45}, 105));
    EXPECT_FALSE(pick({201, 0}));

    const auto pickAll = [](Vector2 at, float reach) { return BoxCollider::PickAll({{at, -100}, {0, 0, 1}}, reach); };
    EXPECT_EQ(pickAll({65, 0}, 1000), (std::vector{front, back}));
    EXPECT_EQ(pickAll({65, 0}, 105), std::vector{front});
}
