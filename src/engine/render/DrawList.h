#pragma once

#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Projection.h"

#include <array>
#include <span>

namespace engine {

// In world space. The colour is premultiplied unless the material's blend is Straight.
struct Vertex {
    Vector3 position;
    Vector2 uv;
    Color32 color;
    Vector2 uv2;
};

// One frame's triangles in the order they are drawn, gathered into as few draw calls as that order allows.
// Straight, premultiplied and additive colours are all turned into one form, so only a change of texture, or a depth
// mask, starts a new call.
class DrawList {
public:
    // As the graphics device takes it: the colour is premultiplied, with no alpha when it is to be added.
    struct ClipVertex {
        ClipPoint position;
        Vector2 uv;
        Vector2 uv2;
        Color32 color;
    };

    enum class Depth { Ignore, Write, Test };

    // One draw call. Its indices count from its first vertex.
    struct Batch {
        const Texture* texture = nullptr;
        const Texture* secondTexture = nullptr;
        Depth depth = Depth::Ignore;
        bool clearsDepth = false;
        // Some vertex is not opaque white, so its colour changes the texels.
        bool isTinted = false;
        std::size_t firstVertex = 0;
        std::size_t firstIndex = 0;
        std::size_t indexCount = 0;
    };

    // What a Renderer draws with. Triangles are indices into the vertices given with them; those that are clear at
    // every corner are left out, as they would change no pixel.
    void Add(const Material& material, std::span<const Vertex> points, std::span<const std::uint16_t> triangles);
    // Bottom-left, bottom-right, top-left, top-right.
    void AddQuad(const Material& material, const std::array<Vertex, 4>& corners);
    // A flat mesh whose points are given in shares of an area, and of the part of the texture stretched over it.
    void AddSpread(const Material& material, std::span<const Vector2> shares, std::span<const std::uint16_t> triangles,
                   const Rect& area, const Rect& uvArea, const Matrix& toWorld, Color32 color);
    void AddMesh(const Material& material, const Mesh& mesh, const Matrix& toWorld);

    // Keeps the capacity.
    void Clear();
    // What follows is seen through this projection, and no earlier mask hides it.
    void BeginView(const Projection& view);
    // Hides the rest of this view outside an area, given in shares of the screen.
    void ConfineView(const Rect& area);
    // Paints the whole screen, and so drops everything so far.
    void Fill(Color color);
    // Drops everything so far, which something opaque now hides. The pictures that it was drawn with are still
    // wanted, so that they are on the device at once when the cover goes.
    void Cover();

    Color Background() const { return background; }
    // Those of all that has been covered since the last Clear, each once.
    const std::vector<const Texture*>& CoveredTextures() const { return coveredTextures; }
    const std::vector<ClipVertex>& Vertices() const { return vertices; }
    const std::vector<std::uint16_t>& Indices() const { return indices; }
    const std::vector<Batch>& Batches() const { return batches; }

private:
    template <class VertexAt>
    void Append(const Material& material, std::size_t count, VertexAt vertexAt,
                std::span<const std::uint16_t> triangles);
    Batch& BatchFor(const Material& material, std::size_t vertexCount);

    std::vector<ClipVertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<Batch> batches;
    std::vector<const Texture*> coveredTextures;
    Color background = Color::Black();
    Projection projection;
    bool isMasked = false; // a mask has been drawn in this view
};

} // namespace engine
