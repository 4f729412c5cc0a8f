#include "engine/render/Material.h"

namespace engine {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("texture", &Material::texture);
    fields.Add("secondTexture", &Material::secondTexture);
    fields.Add("blend", &Material::blend);
    fields.Add("color", &Material::color);
    fields.Add("textureOffset", &Material::textureOffset);
    fields.Add("textureScale", &Material::textureScale);
}

Ref<Material> Material::Clone() const {
    const Ref<Material> copy = Resources::Create<Material>();
    CopyValue(TypeOf<Material>(), copy.Get(), this);
    return copy;
}

} // namespace engine
