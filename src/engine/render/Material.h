#pragma once

#include "engine/math/Vector.h"
#include "engine/render/Texture.h"

namespace engine {

// Straight takes vertex colours as they are written; Premultiplied and Additive take them premultiplied. Any of them
// goes with any texture. DepthMask draws no colour: it hides whatever is drawn later and lies behind it.
ENGINE_ENUM(Blend, Straight, Premultiplied, Additive, DepthMask);

// How a mesh is drawn: texture x second texture x colour x vertex colour. Neighbours in the draw order that agree in
// their textures share one draw call.
class Material : public Resource {
public:
    static void Describe(Fields<Material>& fields);

    // The world's one light; white to begin with.
    static Color& AmbientLight();

    // A copy to change without touching the others who share this one.
    Ref<Material> Clone() const;

    Ref<Texture> texture;       // white when there is none
    Ref<Texture> secondTexture; // sampled with the mesh's second coordinates
    Blend blend = Blend::Straight;
    Color color;
    bool isLit = false; // tinted by the ambient light
    Vector2 textureOffset;
    Vector2 textureScale = Vector2::One();
};

} // namespace engine
