/*
 * Checks the geometry of generated shapes, the Grid layout, the merging of renderers into batches
 * and the drawing of atlas textures. The batching tests hang parts under one root with a shared
 * material, then compare the parts' own renderers with the combined one. Meshes, layouts and
 * batches are brought up to date by world ticks, so the tests tick between a change and the check
 * of its result.
 */
#include "core/atlases/tmTextureCollection.h"
#include "core/atlases/tmTextureRender.h"
#include "core/batching/tmBatchObject.h"
#include "core/batching/tmBatchedInstance.h"
#include "core/batching/tmBatchingManager.h"
#include "engine/render/Material.h"
#include "engine/sprites/BitmapFont.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

struct BatchingTest : testing::Test {
    // The members below are built before this body runs, so the world already exists when the
    // settings are asked for.
    BatchingTest() {
        tmSettings::Instance()->batching = true;
        tmSettings::Instance()->rebuildMesh = true;
    }

    // Makes a 10 by 10 square whose left edge lies at x. The batching type is set last, when the
    // renderer already has its material and mesh.
    Ref<tmBatchObject> AddPart(float x, tmBatchingType type, std::size_t vertexCount = 4) {
        const auto part = world.Spawn<tmBatchObject>("{tmBatchObject: {}, MeshRenderer: {}}", root->GetTransform());
        part->GetTransform()->SetLocalPosition({x, 0, 0});
        MeshRenderer& renderer = *part->GetComponent<MeshRenderer>();
        renderer.material = material;
        renderer.mesh = std::make_shared<Mesh>();
        renderer.mesh->AddQuad({0, 0, 10, 10}, {0, 0, 1, 1}, {});
        // Pads the vertex list without adding triangles, which lets a test approach the vertex
        // limit with a simple quad.
        renderer.mesh->vertices.resize(vertexCount);
        part->SetBatchingType(type);
        return part;
    }

    TestWorld world;
    Ref<SceneObject> root = SceneObject::Create("Root");
    Ref<Material> material = Resources::Create<Material>();
};

} // namespace

TEST(ProceduralMesh, BuildsEachShapeAtItsAnchor) {
    // The corners show where the anchor puts the origin: an UpperLeft quad of 40 by 20 runs from
    // (0, -20) to (40, 0). The gradient has two vertices for each of its three colours, hence 6.
    const struct {
        const char* yaml;
        std::size_t vertices;
        Vector2 min, max;
    } cases[] = {
        {"ColorQuad: {size: [40, 20], anchor: UpperLeft}", 4, {0, -20}, {40, 0}},
        {"GradientQuad: {size: [40, 20], gradientColors: ['#000000', '#FF0000', '#FFFFFF']}", 6, {-20, -10}, {20, 10}},
        {"TorMesh: {vertexCount: 19, vertAnchor: Center, horizAnchor: Left}", 42, {0, -20}, {40, 20}},
        {"TrapezoidMesh: {topWidth: 100, bottomWidth: 200, height: 100}", 8, {0, -101}, {202, 0}},
        {"CircleColoredMesh: {vertexCount: 5, scale: 100}", 9, {-103, -103}, {103, 103}},
    };
    TestWorld world;
    for (const auto& c : cases) {
        const Ref<SceneObject> object = world.Spawn(c.yaml);
        world.Tick();
        const Mesh& mesh = *object->GetComponent<MeshRenderer>()->mesh;
        EXPECT_EQ(mesh.vertices.size(), c.vertices) << c.yaml;
        // The largest index must stay below the vertex count, or a triangle would point outside
        // the mesh.
        EXPECT_LT(*std::max_element(mesh.triangles.begin(), mesh.triangles.end()), c.vertices) << c.yaml;
        EXPECT_LT((mesh.bounds.Min().XY() - c.min).Length() + (mesh.bounds.Max().XY() - c.max).Length(), 0.01f)
            << c.yaml;
    }
}

TEST(Grid, FillsRowsInOrderOfName) {
    TestWorld world;
    // The children are listed in reverse, so sorting matters: A and B fill the first row, and C
    // opens the second at y = -5.
    const auto grid = world.Spawn("{Grid: {maxPerLine: 2, cellWidth: 10, cellHeight: 5, sorted: true}, "
                                  "/C: {}, /B: {}, /A: {}}");
    world.Tick();
    EXPECT_EQ(grid->GetTransform()->Find("B")->LocalPosition(), Vector3(10, 0, 0));
    EXPECT_EQ(grid->GetTransform()->Find("C")->LocalPosition(), Vector3(0, -5, 0));
}

TEST_F(BatchingTest, DrawsPartsAsOneMeshThatFollowsThemUntilTheyLeave) {
    const auto first = AddPart(0, tmBatchingType::Skinning);
    const auto second = AddPart(100, tmBatchingType::Skinning);
    world.Tick();
    // Held by reference across the ticks below, so the first part must stay in the batch to keep
    // this renderer in use.
    const MeshRenderer& batch = first->BatchInstance()->GetRenderer();
    // The part's own renderer is off while the batch draws it, otherwise it would appear twice.
    EXPECT_FALSE(second->GetComponent<MeshRenderer>()->IsEnabled());
    second->GetTransform()->SetLocalPosition({200, 0, 0});
    world.Tick();
    // The part now starts at 200 and is 10 wide, so the batch ends at 210; once it has left, only
    // the first part's 10 remain.
    EXPECT_EQ(batch.WorldBounds().Max().x, 210);

    second->SetBatchingType(tmBatchingType::None);
    world.Tick();
    EXPECT_TRUE(second->GetComponent<MeshRenderer>()->IsEnabled());
    EXPECT_EQ(batch.WorldBounds().Max().x, 10);
}

TEST_F(BatchingTest, OpensASecondBatchAtTheVertexLimitAndCombinesOneAFrame) {
    // With the next part the batch holds 65,534 vertices; a third part would make 65,538, so it
    // has to go into another batch.
    const auto big = AddPart(0, tmBatchingType::Dynamic, 65530);
    const auto fitting = AddPart(0, tmBatchingType::Dynamic);
    const auto surplus = AddPart(0, tmBatchingType::Dynamic);
    EXPECT_EQ(fitting->BatchInstance(), big->BatchInstance());
    world.Tick();
    // Both batches are waiting, but a tick combines just one of them, which leaves the surplus for
    // the next.
    EXPECT_TRUE(fitting->Batched() && !surplus->Batched());
    world.Tick();
    EXPECT_TRUE(surplus->Batched());
}

TEST_F(BatchingTest, ReplacesStaticPartsByTheirCombinedMesh) {
    // Static parts are combined by the explicit call below, even with the batching setting off.
    tmSettings::Instance()->batching = false;
    AddPart(0, tmBatchingType::Static);
    AddPart(50, tmBatchingType::Static);
    tmBatchingManager::Instance()->StaticBatch(root);
    world.Tick();
    const auto renderers = root->GetComponentsInChildren<MeshRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    // The parts cover 0 to 10 and 50 to 60, so the one remaining renderer spans 60.
    EXPECT_EQ(renderers[0]->WorldBounds().size.x, 60);
}

TEST_F(BatchingTest, ATextureRenderFallsBackToAnotherPlatformsAtlasAndHoldsItWhileEnabled) {
    const Ref<Texture> page = Resources::Load<BitmapFont>("fonts/Plain")->GetMaterial()->texture;
    // Defined just for the qhd platform, while the render below asks for plain "rocks". The raw
    // string ends after assetPath so that the page's real path can be appended.
    world.Define("tmResources/tmrocks@qhd", R"(
class: tmResourceCollectionLink
collection:
  textureDefenitions: [{textureGuid: pebble, uv: [0.5, 0, 0.25, 0.25]}]
  assetPath: )" + page->Path());
    const Ref<SceneObject> object = AddPart(0, tmBatchingType::None)->Owner();
    const auto render = object->AddComponent<tmTextureRender>();
    render->SetMaterial(material);
    render->SetMainTexCollectionGUID("rocks");
    render->SetMainTextureID("pebble");
    world.Tick(2);
    const MeshRenderer& renderer = *object->GetComponent<MeshRenderer>();
    // The definition gives x, y, width and height, so the far corner is (0.5 + 0.25, 0 + 0.25).
    EXPECT_EQ(renderer.mesh->uv.at(3), Vector2(0.75f, 0.25f));
    EXPECT_EQ(renderer.material->texture, page);

    object->SetActive(false);
    world.Tick();
    // Disabling the render lets go of the atlas page, so the material must no longer refer to it.
    EXPECT_FALSE(renderer.material->texture);
}
