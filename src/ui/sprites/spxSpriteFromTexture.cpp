/*
 * Draws a whole texture through a material that belongs to this one sprite. Area() sizes the quad
 * from the texture, and WantedMaterial() makes the material on first use.
 */
#include "ui/sprites/spxSpriteFromTexture.h"

#include "engine/sprites/SpriteGeometry.h"

using namespace engine;

void spxSpriteFromTexture::Describe(Fields<spxSpriteFromTexture>& fields) {
    fields.Add("texture", &spxSpriteFromTexture::texture);
    fields.Add("anchor", &spxSpriteFromTexture::anchor);
    fields.Base<spxBaseSprite>();
}

void spxSpriteFromTexture::Create(Ref<Texture> newTexture, Anchor newAnchor) {
    Change(texture, newTexture);
    Change(anchor, newAnchor);
}

// The material was created here, so it is released here, before the base class cleans up.
void spxSpriteFromTexture::OnDestroy() {
    if (material)
        Resources::Release(material);
    spxBaseSprite::OnDestroy();
}

Rect spxSpriteFromTexture::Area() const {
    return texture ? AnchoredBox(Vector2(texture->Width(), texture->Height()), anchor) : Rect();
}

void spxSpriteFromTexture::Build(Mesh& mesh) {
    SpriteDefinition whole;
    whole.area = Area();
    whole.uv = {0, 0, 1, 1};
    // The colour is passed on as it is, not premultiplied as in VertexColor().
    if (texture)
        AddPlainSprite(mesh, whole, Scale().XY(), Color32::From(GetColor()));
}

Ref<Material> spxSpriteFromTexture::WantedMaterial() {
    if (!material)
        material = Resources::Create<Material>();
    // Set on each call, so the existing material follows a texture changed by Create().
    material->texture = texture;
    return material;
}
