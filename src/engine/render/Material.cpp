/*
 * Registers a material's fields by name, hands out the ambient light for reading and setting, and
 * makes independent copies of a material.
 */
#include "engine/render/Material.h"

#include "engine/base/WorldLocal.h"

namespace engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("texture", &Material::texture);
    fields.Add("secondTexture", &Material::secondTexture);
    fields.Add("blend", &Material::blend);
    fields.Add("color", &Material::color);
    fields.Add("isLit", &Material::isLit);
    fields.Add("textureOffset", &Material::textureOffset);
    fields.Add("textureScale", &Material::textureScale);
}

Color& Material::AmbientLight() {
    static WorldLocal<Color> light;
    // By reference, so a caller changes the light by assigning to the result.
    return *light;
}

Ref<Material> Material::Clone() const {
    const Ref<Material> copy = Resources::Create<Material>();
    CopyValue(TypeOf<Material>(), copy.Get(), this);
    return copy;
}

} // namespace engine
