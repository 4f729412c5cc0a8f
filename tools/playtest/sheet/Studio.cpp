/*
 * Renders a subject at twice the picture's size on an offscreen stage and averages the result
 * down. Several cameras draw over one another: the sand pane clears to sky, then come the game's
 * own layers, the collider outlines and the lettering. A caller widens its bounds with Measure,
 * over as many moments as it likes, and hands them to Shoot. Shoot aims the camera before it fills
 * the panes, because sand and outlines are placed through that camera's WorldToScreenPoint.
 */
#include "playtest/sheet/Studio.h"

#include "engine/physics/Collider2D.h"
#include "engine/sprites/BitmapFont.h"

#include <fmt/core.h>

#include <algorithm>

using namespace engine;

namespace playtest {
namespace {

constexpr Vector2 SCREEN{2208, 1656}; // the virtual screen at the shape of a picture
constexpr float CAPTION_PIXELS = 20;
constexpr int OVERSAMPLING = 2;
constexpr const char* FONT = "fonts/Plain";

constexpr Color SKY{0.56f, 0.81f, 0.93f, 1};
constexpr Color SAND{0.93f, 0.78f, 0.5f, 1};
constexpr Color INK{0.2f, 0.15f, 0.29f, 1};
constexpr Color HIGHLIGHT{0.85f, 0, 0.25f, 1};

// Above every layer of the game's.
constexpr int FIRST_PANE_BIT = 1 << 24;
// The panes take bits 24, 25 and 26. The subject's camera is masked to the bits below 24, so it
// does not draw the panes, and their cameras do not draw the game.
constexpr Layer PaneLayer(int index) {
    return static_cast<Layer>(FIRST_PANE_BIT << index);
}

// Each pixel the mean of a block.
Image Shrunk(const Image& large) {
    Image small{large.width / OVERSAMPLING, large.height / OVERSAMPLING};
    for (int y = 0; y < small.height; ++y) {
        for (int x = 0; x < small.width; ++x) {
            Color32& pixel = small.pixels.emplace_back();
            // The factor scales row and column together: in a large image 8 wide, x = 3 and y = 1
            // give (8 + 3) * 2 = 22, which is row 2, column 6.
            const Color32* block = &large.pixels[static_cast<std::size_t>(y * large.width + x) * OVERSAMPLING];
            for (const auto channel : {&Color32::r, &Color32::g, &Color32::b}) {
                int sum = 0;
                for (int i = 0; i < OVERSAMPLING * OVERSAMPLING; ++i)
                    sum += block[i / OVERSAMPLING * large.width + i % OVERSAMPLING].*channel;
                pixel.*channel = static_cast<std::uint8_t>(sum / (OVERSAMPLING * OVERSAMPLING));
            }
        }
    }
    return small;
}

// The point of the shape that lies furthest in a direction.
Vector2 Furthest(const ConvexShape& shape, float degrees) {
    const Vector2 direction = Direction(degrees);
    const auto along = [direction](Vector2 point) { return Dot(point, direction); };
    // The radius reaches equally far in every direction, so it cannot change which point wins and
    // is added afterwards. The shape must have at least one point.
    return std::ranges::max(shape.Points(), {}, along) + direction * shape.radius;
}

void AddLine(Mesh& mesh, Vector2 from, Vector2 to, float width, Color color) {
    const Vector2 side = (to - from).Normalized().Rotated(90) * (width / 2);
    // The quad is added empty and its four corners are then overwritten, because one built from a
    // rectangle could not lean.
    mesh.AddQuad({}, {}, Color32::From(color));
    std::ranges::copy(std::array<Vector3, 4>{from - side, to - side, from + side, to + side}, mesh.vertices.end() - 4);
}

} // namespace

// The line height turns caption pixels into virtual ones: a picture 552 wide gives 20 * 2208 / 552
// = 80, which comes out 20 pixels high again.
Studio::Studio(int pictureWidth, bool showsColliders)
    : stage({.window{.width = pictureWidth * OVERSAMPLING,
                     .height = HeightFor(pictureWidth) * OVERSAMPLING,
                     .isOffscreen = true}}),
      lineHeight(CAPTION_PIXELS * SCREEN.x / static_cast<float>(pictureWidth)), showsColliders(showsColliders) {
    sand = AddPane(PaneLayer(0), -1);
    camera = stage.AddCamera();
    // Clearing here would wipe out the sky and sand that the pane at depth -1 has already drawn.
    camera->clearsColor = false;
    camera->cullingMask = static_cast<Layer>(FIRST_PANE_BIT - 1);
    outlines = AddPane(PaneLayer(1), 1);
    lettering = AddPane(PaneLayer(2), 2);
    lettering->material = Resources::Load<BitmapFont>(FONT)->GetMaterial();
}

Ref<MeshRenderer> Studio::AddPane(Layer layer, int depth) {
    const Ref<Camera> own = stage.AddCamera();
    own->anchor = {};
    own->cullingMask = layer;
    own->depth = depth;
    // Of the panes just the sand has a negative depth, so the later ones leave the picture beneath
    // them intact.
    own->clearsColor = depth < 0;
    own->backgroundColor = SKY;

    const Ref<MeshRenderer> pane = SceneObject::Create("Pane")->AddComponent<MeshRenderer>();
    pane->Owner()->SetLayer(layer);
    pane->material = Resources::Create<Material>();
    pane->mesh = std::make_shared<Mesh>();
    return pane;
}

// Drawing into a scratch list with the eye at the subject's position yields vertices relative to
// it. The bounds are widened and not reset, so repeated calls cover a whole movement.
void Studio::Measure(const SceneObject& subject, Bounds& bounds) {
    const Vector3 origin = subject.GetTransform()->Position();
    scratch.Clear();
    scratch.BeginView({.eye = origin});
    for (const Ref<Renderer>& renderer : subject.GetComponentsInChildren<Renderer>())
        if (renderer->IsEnabled())
            renderer->Draw(scratch);
    for (const DrawList::ClipVertex& vertex : scratch.Vertices())
        bounds.Encapsulate(Vector3{vertex.position.x, vertex.position.y, 0});
    if (showsColliders)
        for (const Ref<Collider2D>& collider : subject.GetComponentsInChildren<Collider2D>())
            bounds.Encapsulate(collider->WorldShape(origin.XY()).GetBounds());
}

Image Studio::Shoot(const SceneObject& subject, const Bounds& bounds, const Captions& captions) {
    const Vector2 room = SCREEN - Vector2{0.5f, 1.4f} * lineHeight;
    camera->zoom = std::min(room.x / std::max(bounds.size.x, 100.0f), room.y / std::max(bounds.size.y, 100.0f));
    Transform& eye = *camera->GetTransform();
    eye.SetPosition((subject.GetTransform()->Position() + bounds.center).WithZ(eye.Position().z));

    const auto panes = {sand, outlines, lettering};
    for (const Ref<MeshRenderer>& pane : panes)
        pane->mesh->Clear();
    sand->mesh->AddQuad({0, 0, SCREEN.x, camera->WorldToScreenPoint({}).y}, {}, Color32::From(SAND));
    if (showsColliders)
        OutlineColliders(subject);
    const float margin = lineHeight / 5;
    Write(captions.title, {margin, SCREEN.y - lineHeight}, INK);
    Write(captions.remark, {margin, SCREEN.y - 2 * lineHeight}, HIGHLIGHT);
    // The width in world units is added just where there is a title: a zoom of 5.42 shows 2208 /
    // 5.42, or 407 across.
    Write(captions.title.empty() ? captions.footer
                                 : fmt::format("{}   ({:.0f} across)", captions.footer, SCREEN.x / camera->zoom),
          {margin, 0}, INK);
    for (const Ref<MeshRenderer>& pane : panes)
        pane->mesh->RecalculateBounds();
    return Shrunk(stage.Shoot());
}

// A text that is too long for the picture is squeezed.
void Studio::Write(std::string_view text, Vector2 pen, Color color) {
    const BitmapFont& font = *Resources::Load<BitmapFont>(FONT);
    // Starting at 1 keeps the division below valid for an empty text.
    float width = 1;
    for (const char letter : text)
        width += font.GlyphFor(letter).advance;
    const float height = lineHeight / font.LineHeight();
    // Only the width gives way, so lines keep their height. At a height scale of 2, a text 1500
    // wide would need 3000; from a pen at 16 it gets 2176 / 1500 = 1.45.
    const Vector2 scale{std::min(height, (SCREEN.x - 2 * pen.x) / width), height};
    for (const char letter : text) {
        const Glyph& glyph = font.GlyphFor(letter);
        const Vector2 corner = pen + glyph.area.Min() * scale;
        const Vector2 size = glyph.area.Size() * scale;
        lettering->mesh->AddQuad({corner.x, corner.y, size.x, size.y}, glyph.uv, Color32::From(color));
        pen.x += glyph.advance * scale.x;
    }
}

void Studio::OutlineColliders(const SceneObject& subject) {
    constexpr float STEP = 5; // degrees
    for (const Ref<Collider2D>& collider : subject.GetComponentsInChildren<Collider2D>(true)) {
        const ConvexShape shape = collider->WorldShape({});
        const auto onScreen = [&](float degrees) { return camera->WorldToScreenPoint(Furthest(shape, degrees)).XY(); };
        const Color color = collider->IsActiveAndEnabled() ? HIGHLIGHT : INK.WithAlpha(0.4f);
        // Starting half a step in avoids 0 and 90 degrees, where two corners of an upright box
        // tie. Such a box gives one corner from 2.5 to 87.5, and the step to 92.5 draws a whole
        // edge. A shape without points is skipped, as Furthest needs one.
        for (float degrees = STEP / 2; degrees < 360 && shape.count > 0; degrees += STEP)
            AddLine(*outlines->mesh, onScreen(degrees), onScreen(degrees + STEP), lineHeight / 8, color);
    }
}

} // namespace playtest
