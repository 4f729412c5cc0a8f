/*
 * Checks what the frame builder draws, in which order and in how many batches. The fixture gives
 * each mesh renderer a square that carries the first letter of its object's name in the red
 * channel, so a draw list can be read back as a word. Order and culling tests compare such words;
 * others fill a DrawList directly and look at its vertices, indices and batches. The last two
 * check the camera's projection and the length of a trail.
 */
#include "engine/render/FrameBuilder.h"

#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "support/TestWorld.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

class FrameBuilderTest : public testing::Test {
protected:
    // The order of the names is the order of drawing, so Sky lies below Default and Top above it.
    FrameBuilderTest() { world.Define("settings/SortingLayers", "{class: SortingLayers, names: [Sky, Default, Top]}"); }

    // Gives each mesh renderer a square, whose red is the first letter of its object's name.
    Ref<SceneObject> Spawn(const std::string& yaml) {
        const Ref<SceneObject> root = world.Spawn(yaml);
        for (const Ref<MeshRenderer>& renderer : root->GetComponentsInChildren<MeshRenderer>(true)) {
            renderer->mesh = std::make_shared<Mesh>();
            renderer->mesh->AddQuad({-50, -50, 100, 100}, {0, 0, 1, 1},
                                    {.r = static_cast<std::uint8_t>(renderer->Name()[0])});
            renderer->mesh->RecalculateBounds();
            // A material given in the content is kept, since some tests depend on its blend or
            // colour.
            if (!renderer->material)
                renderer->material = Resources::Create<Material>();
        }
        return root;
    }

    // Builds a new list on each call, so changes to the scene show at once. A square has four
    // vertices of one colour, and the first of each four gives the letter.
    std::string DrawOrder() {
        const DrawList& list = builder.Build();
        std::string letters;
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4)
            letters += static_cast<char>(list.Vertices()[i].color.r);
        return letters;
    }

    TestWorld world;
    FrameBuilder builder;
};

TEST_F(FrameBuilderTest, OrdersByCameraLayerOrderDistanceAndTree) {
    // The keys count in the order of the test's name. G is in the lowest sorting layer but belongs
    // to the camera of greater depth, so it comes last; F's layer outweighs its order of -9. C, D
    // and E share an order: C is farther away and goes first, and the tree decides between D and
    // E.
    Spawn(R"(
/Front: {Camera: {depth: 1, cullingMask: Interface}}
/Back: {Camera: {cullingMask: World}}
/G: {layer: Interface, MeshRenderer: {sortingLayer: Sky}}
/F: {MeshRenderer: {sortingLayer: Top, sortingOrder: -9}}
/D: {position: [0, 0, 1], MeshRenderer: {sortingOrder: 2}}
/E: {position: [0, 0, 1], MeshRenderer: {sortingOrder: 2}}
/C: {position: [0, 0, 2], MeshRenderer: {sortingOrder: 2}}
/B: {MeshRenderer: {}}
/A: {MeshRenderer: {sortingLayer: Sky, sortingOrder: 9}}
)");
    EXPECT_EQ(DrawOrder(), "ABCDEFG");
}

TEST_F(FrameBuilderTest, KeepsNestedGroupsTogether) {
    // Dune draws the D. Its order of 50 counts only within its group, which as a whole stands at
    // 1, between A and E. Likewise the layers of B and C matter only inside Inner.
    const Ref<SceneObject> root = Spawn(R"(
Camera: {}
/E: {MeshRenderer: {sortingOrder: 2}}
/Dune:
  MeshRenderer: {sortingOrder: 50}
  SortingGroup: {sortingOrder: 1}
  /Inner:
    SortingGroup: {sortingOrder: -5}
    /C: {MeshRenderer: {sortingLayer: Top}}
    /B: {MeshRenderer: {sortingLayer: Sky}}
/A: {MeshRenderer: {}}
)");
    EXPECT_EQ(DrawOrder(), "ABCDE");
    // This disables the outer group, the first one found. Inner then competes with the rest at -5
    // and goes first, and D falls to the end with its own 50.
    root->GetComponentInChildren<SortingGroup>()->SetEnabled(false);
    EXPECT_EQ(DrawOrder(), "BCAED");
}

TEST_F(FrameBuilderTest, LeavesOutWhatACoverHidesButTheFillAndThePictures) {
    const Ref<SceneObject> root = Spawn(R"(
/Front: {Camera: {depth: 1, cullingMask: Interface}}
/Back: {Camera: {cullingMask: World, clearsColor: true, backgroundColor: [0, 0, 1, 1]}}
/A: {MeshRenderer: {}}
/Interface:
  layer: Interface
  /B: {MeshRenderer: {}}
  /Cover:
    SortingGroup: {sortingOrder: 1}
    /D: {MeshRenderer: {}}
    /C: {MeshRenderer: {sortingOrder: -1}}
  /E: {MeshRenderer: {sortingOrder: 2}}
)");
    const Ref<Texture> picture = Texture::Create({1, 1, {{}}});
    root->GetTransform()->Find("A")->GetComponent<MeshRenderer>()->material->texture = picture;
    const Ref<SortingGroup> cover = root->GetComponentInChildren<SortingGroup>();
    // The cover hides A, which the camera behind draws, and B, which lies below it in its own
    // camera. E is ordered above the cover and stays.
    cover->SetCoversView(true);
    EXPECT_EQ(DrawOrder(), "CDE");
    // The fill belongs to the hidden camera, but is still needed.
    EXPECT_EQ(builder.Build().Background(), (Color{0, 0, 1, 1}));
    EXPECT_THAT(builder.Build().CoveredTextures(), ElementsAre(picture.Get())) << "to be there when the cover goes";

    const Ref<Camera> front = root->GetTransform()->Find("Front")->GetComponent<Camera>();
    front->viewport = {0, 0, 0.5f, 1};
    std::string order = DrawOrder();
    std::erase_if(order, [](char letter) { return letter < 'A' || letter > 'Z'; }); // the mask beside the half
    EXPECT_EQ(order, "ABCDE") << "a cover of half the screen hides nothing";

    front->viewport = Camera::WHOLE_SCREEN;
    cover->SetCoversView(false);
    EXPECT_EQ(DrawOrder(), "ABCDE");
    EXPECT_THAT(builder.Build().CoveredTextures(), testing::IsEmpty());
}

TEST_F(FrameBuilderTest, LeavesOutWhatCannotBeSeen) {
    // The squares reach 50 from their centres. Edge begins at 10550, still in view, and Beyond at
    // 10560, just outside. Mirrored is stretched to 100 and reaches back to 10540; a negative
    // scale must not turn its bounds inside out. Under ends at -320, below the view.
    Spawn(R"(
/Eye: {position: [10000, 0], Camera: {zoom: 2}}
/Edge: {position: [10600, 0], MeshRenderer: {}}
/Beyond: {position: [10610, 0], MeshRenderer: {}}
/Mirrored: {position: [10640, 0], scale: [-2, 1, 1], MeshRenderer: {}}
/Under: {position: [10000, -370], MeshRenderer: {}}
/Disabled: {position: [10000, 0], MeshRenderer: {enabled: false}}
/Parent: {position: [10000, 0], active: false, /Inactive: {MeshRenderer: {}}}
)");
    EXPECT_EQ(DrawOrder(), "EM");
}

TEST_F(FrameBuilderTest, SharesACallAcrossBlendsButNotAcrossTextures) {
    const Ref<SceneObject> root = Spawn(R"(
Camera: {}
/A: {MeshRenderer: {material: {blend: Straight, color: [0, 1, 1, 0.5]}}}
/B: {MeshRenderer: {material: {blend: Additive, color: [0, 1, 1, 0.5]}}}
/C: {MeshRenderer: {material: {blend: Premultiplied}}}
)");
    const DrawList& list = builder.Build();
    EXPECT_EQ(list.Batches().size(), 1);
    // Colours are stored multiplied by their alpha, 255 * 0.5 = 128. An additive one then gets
    // alpha 0, so it adds without dimming what lies below, and one blend state serves all three.
    EXPECT_EQ(list.Vertices()[0].color, (Color32{0, 128, 128, 128}));
    EXPECT_EQ(list.Vertices()[4].color, (Color32{0, 128, 128, 0}));

    root->GetTransform()->Find("B")->GetComponent<MeshRenderer>()->material->texture = Texture::Create({1, 1, {{}}});
    // B stands between A and C in the order, so its texture splits them into three calls; joining
    // A with C would change the order.
    EXPECT_EQ(builder.Build().Batches().size(), 3);
}

TEST_F(FrameBuilderTest, StartsANewCallBeforeTheIndicesOverflow) {
    DrawList list;
    const Material material;
    // 65536 / 4 squares use up the vertices that 16-bit indices can reach, and the <= adds one
    // more. Its indices start again from 0, relative to the batch's first vertex.
    for (int i = 0; i <= 65536 / 4; ++i)
        list.AddQuad(material, {});
    ASSERT_EQ(list.Batches().size(), 2);
    EXPECT_EQ(list.Batches()[1].firstVertex, 65536);
    EXPECT_THAT(std::vector(list.Indices().end() - 6, list.Indices().end()), ElementsAre(0, 1, 2, 2, 1, 3));
}

TEST_F(FrameBuilderTest, LeavesOutTrianglesThatAreClearAtEveryCorner) {
    constexpr Color32 CLEAR{0, 0, 0, 0};
    const auto quad = [](Color32 first, Color32 others) {
        return std::array<Vertex, 4>{{{.color = first}, {.color = others}, {.color = others}, {.color = others}}};
    };
    DrawList list;
    const Material straight;
    list.AddQuad(straight, quad({255, 255, 255, 0}, CLEAR)); // white, but wholly transparent
    EXPECT_TRUE(list.Batches().empty());
    EXPECT_TRUE(list.Vertices().empty());

    list.AddQuad(straight, quad({0, 0, 0, 255}, CLEAR)); // black, which still covers what lies below
    list.AddQuad(straight, quad(CLEAR, CLEAR));
    ASSERT_EQ(list.Batches().size(), 1);
    EXPECT_EQ(list.Vertices().size(), 4);
    // Only the first triangle touches the black corner. The second, 2, 1, 3, is clear throughout
    // and dropped, though its vertices remain.
    EXPECT_THAT(list.Indices(), ElementsAre(0, 1, 2));

    list.ConfineView({0.25f, 0, 0.5f, 1}); // a mask draws no colour, yet hides what follows
    EXPECT_EQ(list.Batches().size(), 2);
    EXPECT_EQ(list.Batches()[1].indexCount, 4 * 6);
}

TEST_F(FrameBuilderTest, DrawsAPointWhereTheCameraSaysItIs) {
    for (const std::string lens : {"{zoom: 0.5, anchor: [0, 0.25]}", "{isOrthographic: false, nearClip: 1}"}) {
        const Ref<Camera> camera =
            world.Spawn<Camera>("{position: [300, 40, -500], rotation: 20, Camera: " + lens + "}");
        // The point is a quarter of the way across the screen and at its top, which in clip space
        // is -0.5 and 1 after division by w.
        const Vector3 point = camera->ScreenToWorldPoint({552, 1242, 600});
        const ClipPoint clip = camera->GetProjection().Project(point);
        EXPECT_NEAR(clip.x / clip.w, -0.5f, 1e-4f) << lens;
        EXPECT_NEAR(clip.y / clip.w, 1, 1e-4f) << lens;
        EXPECT_LT(std::abs(clip.z), clip.w) << lens;
        EXPECT_LT((camera->WorldToScreenPoint(point) - Vector3(552, 1242, 600)).Length(), 0.01f) << lens;
    }
}

TEST_F(FrameBuilderTest, ATrailIsAsLongAsItsTimeAndThenFades) {
    const Ref<TrailRenderer> trail =
        world.Spawn<TrailRenderer>("TrailRenderer: {time: 0.5, startWidth: 0, minVertexDistance: 35}");
    // The trail grows by 10 a tick until its 0.5 s are full, at 30 ticks or 300. Its vertices are
    // at least 35 apart, so the ends must follow the movement between them for the length to fit
    // at each tick.
    for (int tick = 0; tick < 100; ++tick) {
        trail->GetTransform()->SetLocalPosition({tick * 10.0f, 0, 0});
        world.Tick();
        EXPECT_NEAR(trail->WorldBounds().size.x, std::min(tick * 10, 300), 0.1f) << tick;
    }
    // Standing still, the ribbon outlives 0.4 s but not 0.6, as its time is 0.5.
    world.RunFor(0.4f);
    EXPECT_TRUE(trail->HasRibbon());
    world.RunFor(0.2f);
    EXPECT_FALSE(trail->HasRibbon());
}

} // namespace
