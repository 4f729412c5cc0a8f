/*
 * Turns drawn objects into projected vertices and 16-bit indices, gathered in batches. The Add
 * functions differ in how they make a vertex, and all end in Append, which gets a batch from
 * BatchFor, projects and tints the vertices, then copies the triangles worth drawing. BeginView
 * must come before a view's triangles, since Append uses the projection in force at that moment.
 * isMasked links the calls: it decides whether a batch tests depth and whether a mask clears it
 * first.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

// As many vertices as a 16-bit index can reach from the first one of a batch.
constexpr std::size_t MAX_BATCH_VERTICES = 1 << 16;
constexpr Color32 CLEAR{0, 0, 0, 0};
constexpr Color32 WHITE{255, 255, 255, 255};

template <class T>
T AttributeAt(const std::vector<T>& values, std::size_t index) {
    return index < values.size() ? values[index] : T{};
}

} // namespace

void DrawList::Add(const Material& material, std::span<const Vertex> points, std::span<const std::uint16_t> triangles) {
    const auto vertexAt = [points](std::size_t i) { return points[i]; };
    Append(material, points.size(), vertexAt, triangles);
}

void DrawList::AddQuad(const Material& material, const std::array<Vertex, 4>& corners) {
    Add(material, corners, QUAD_TRIANGLES);
}

void DrawList::AddSpread(const Material& material, std::span<const Vector2> shares,
                         std::span<const std::uint16_t> triangles, const Rect& area, const Rect& uvArea,
                         const Matrix& toWorld, Color32 color) {
    const auto vertexAt = [&](std::size_t i) {
        // One share places both the point and its texel: {0.5, 0} in an area at {10, 20} of size
        // {100, 40} is {60, 20}, halfway along the bottom of uvArea too.
        const Vector2 share = shares[i];
        return Vertex{
            toWorld.TransformPoint(area.Min() + area.Size() * share), uvArea.Min() + uvArea.Size() * share, color, {}};
    };
    Append(material, shares.size(), vertexAt, triangles);
}

void DrawList::AddMesh(const Material& material, const Mesh& mesh, const Matrix& toWorld) {
    const auto vertexAt = [&](std::size_t i) {
        return Vertex{toWorld.TransformPoint(mesh.vertices[i]), AttributeAt(mesh.uv, i), AttributeAt(mesh.colors, i),
                      AttributeAt(mesh.uv2, i)};
    };
    Append(material, mesh.vertices.size(), vertexAt, mesh.triangles);
}

void DrawList::Clear() {
    Fill(Color::Black());
    coveredTextures.clear();
}

void DrawList::BeginView(const Projection& view) {
    projection = view;
    // The next mask will therefore clear the depth that earlier views left, and until then colours
    // ignore depth.
    isMasked = false;
}

// Masks the four strips around the area. For the right half, {0.5, 0, 0.5, 1}, the left strip is
// 0.5 wide and the other three are empty. Call it after BeginView, which would otherwise lift the
// mask again.
void DrawList::ConfineView(const Rect& area) {
    Material mask;
    mask.blend = Blend::DepthMask;
    Mesh surround;
    for (const Rect& side : {Rect{0, 0, area.x, 1}, Rect{area.Max().x, 0, 1 - area.Max().x, 1}, Rect{0, 0, 1, area.y},
                             Rect{0, area.Max().y, 1, 1 - area.Max().y}})
        surround.AddQuad(side, {}, {});
    Projection nearest = Projection::ForPixels(Vector2::One());
    // The same depth as a camera's near plane, so that what is drawn later behind the strips fails
    // its depth test.
    nearest.depthShift = -1;
    const Projection view = std::exchange(projection, nearest);
    AddMesh(mask, surround, {});
    projection = view;
}

void DrawList::Fill(Color color) {
    vertices.clear();
    indices.clear();
    batches.clear();
    background = color;
    isMasked = false;
}

void DrawList::Cover() {
    for (const Batch& batch : batches)
        for (const Texture* texture : {batch.texture, batch.secondTexture})
            if (texture && std::ranges::find(coveredTextures, texture) == coveredTextures.end())
                coveredTextures.push_back(texture);
    // Fill leaves coveredTextures alone, so the list grows over several covers until Clear.
    Fill(background);
}

template <class VertexAt>
void DrawList::Append(const Material& material, std::size_t count, VertexAt vertexAt,
                      std::span<const std::uint16_t> triangles) {
    if (count == 0 || triangles.empty())
        return;
    // The reference stays good through this call because nothing below adds another batch.
    Batch& batch = BatchFor(material, count);
    const std::size_t firstVertex = vertices.size();

    const Color light = material.isLit ? Material::AmbientLight().WithAlpha(1) : Color::White();
    Color32 tint = Color32::From((material.color * light).Premultiplied());
    // Without alpha, blending keeps all of what lies behind and adds the colour to it.
    if (material.blend == Blend::Additive)
        tint.a = 0;
    const bool isTinted = tint != Color32{};
    const bool isStraight = material.blend == Blend::Straight;
    bool addsTint = false;
    for (std::size_t i = 0; i < count; ++i) {
        const Vertex vertex = vertexAt(i);
        const Color32 color = isStraight ? Premultiplied(vertex.color) : vertex.color;
        const Color32 tinted = isTinted ? color * tint : color;
        addsTint = addsTint || tinted != WHITE;
        vertices.push_back({projection.Project(vertex.position),
                            vertex.uv * material.textureScale + material.textureOffset, vertex.uv2, tinted});
    }

    // An index beyond the vertices would make the device read another object's, or none at all. A triangle that is
    // clear at every corner changes no pixel, though the device would still shade every one that it covers.
    const std::size_t offset = firstVertex - batch.firstVertex;
    const auto vertexOf = [count](std::uint16_t index) { return index < count ? index : 0; };
    // All four channels must be zero. An additive colour has no alpha and still shows.
    const auto isClear = [&](std::uint16_t index) { return vertices[firstVertex + vertexOf(index)].color == CLEAR; };
    // A mask works through depth, so its triangles are kept whatever their colour.
    const bool drawsColor = material.blend != Blend::DepthMask;
    const std::size_t firstIndex = indices.size();
    for (std::size_t i = 0; i + 3 <= triangles.size(); i += 3) {
        const auto corners = triangles.subspan(i, 3);
        if (drawsColor && std::ranges::all_of(corners, isClear))
            continue;
        // Indices count from the batch's first vertex: if the batch began at vertex 100 and this
        // object at 140, index 2 becomes 42.
        for (const std::uint16_t index : corners)
            indices.push_back(static_cast<std::uint16_t>(offset + vertexOf(index)));
    }
    batch.indexCount = indices.size() - batch.firstIndex;
    if (indices.size() > firstIndex) {
        batch.isTinted = batch.isTinted || addsTint;
        return;
    }
    // No triangle was kept, so the vertices go too. A batch that already held other triangles
    // stays as it was.
    vertices.resize(firstVertex);
    if (batch.indexCount == 0)
        batches.pop_back(); // made for this call alone
}

DrawList::Batch& DrawList::BatchFor(const Material& material, std::size_t vertexCount) {
    Batch wanted{.firstVertex = vertices.size(), .firstIndex = indices.size()};
    if (material.blend == Blend::DepthMask) {
        wanted.depth = Depth::Write;
        wanted.clearsDepth = !isMasked;
        isMasked = true;
    } else {
        wanted.texture = material.texture.Get();
        wanted.secondTexture = material.secondTexture.Get();
        wanted.depth = isMasked ? Depth::Test : Depth::Ignore;
    }

    // Only the last batch may grow, as joining an earlier one would change the draw order. One
    // that clears depth has to start its own call.
    if (!batches.empty() && !wanted.clearsDepth) {
        Batch& last = batches.back();
        // With 65000 vertices in the batch, 600 more would pass 65536 and start a new one. A
        // larger object also gets a new batch, where its offset is 0 and its indices still fit.
        const bool hasRoom = vertices.size() - last.firstVertex + vertexCount <= MAX_BATCH_VERTICES;
        if (hasRoom && last.texture == wanted.texture && last.secondTexture == wanted.secondTexture &&
            last.depth == wanted.depth)
            return last;
    }
    return batches.emplace_back(wanted);
}

} // namespace engine
