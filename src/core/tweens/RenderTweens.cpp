/*
 * Tweens the ambient light, a quad's texture offset, a material's alpha and a particle emitter's
 * size multiplier. A static starter takes its tween from InitGO and records the present value as
 * the beginning and the given one as the end; each step then blends the two and writes the result.
 * The ambient light is global, while the others work on components of the tween's own object,
 * looked up anew at each step. The transparency tween also owns a material copy, which it keeps
 * between steps and releases when destroyed.
 */
#include "core/tweens/RenderTweens.h"

#include "core/meshes/Quad.h"
#include "engine/particles/ParticleEmitter.h"

using namespace engine;

namespace Norvastel::Legacy::Tweens {

void TweenAmbientLight::Describe(Fields<TweenAmbientLight>& fields) {
    fields.Base<Tweener>();
    fields.Add("beginColor", &TweenAmbientLight::beginColor);
    fields.Add("endColor", &TweenAmbientLight::endColor);
}

Ref<TweenAmbientLight> TweenAmbientLight::SetGlobalAmbientColor(Ref<SceneObject> object, Color color, float duration) {
    const Ref<TweenAmbientLight> tween = InitGO<TweenAmbientLight>(object, duration);
    // Steps of this tween overwrite the global light, so its starting colour has to be stored
    // before they begin.
    tween->beginColor = Material::AmbientLight();
    tween->endColor = color;
    tween->Play();
    return tween;
}

void TweenAmbientLight::TweenUpdateRuntime(float factor, bool) {
    Material::AmbientLight() = Lerp(beginColor, endColor, factor);
}

void TweenTextureOffset::Describe(Fields<TweenTextureOffset>& fields) {
    fields.Base<Tweener>();
    fields.Add("beginOffset", &TweenTextureOffset::beginOffset);
    fields.Add("endOffset", &TweenTextureOffset::endOffset);
}

Ref<TweenTextureOffset> TweenTextureOffset::SetOffset(Ref<SceneObject> object, float duration, Vector2 offset) {
    const Ref<TweenTextureOffset> tween = InitGO<TweenTextureOffset>(object, duration);
    // Without a quad this stores (-1, -1), which has no effect as long as the quad is missing,
    // because the steps then write nothing.
    tween->beginOffset = tween->CurrentOffset();
    tween->endOffset = offset;
    return tween;
}

Vector2 TweenTextureOffset::CurrentOffset() const {
    const Ref<Quad> quad = GetComponent<Quad>();
    return quad ? quad->Offset() : -Vector2::One();
}

void TweenTextureOffset::TweenUpdateRuntime(float factor, bool) {
    if (const Ref<Quad> quad = GetComponent<Quad>())
        quad->SetOffset(Lerp(beginOffset, endOffset, factor));
}

void TweenMaterialTransparency::Describe(Fields<TweenMaterialTransparency>& fields) {
    using Self = TweenMaterialTransparency;
    fields.Base<Tweener>();
    fields.Add("beginTransparency", &Self::beginTransparency);
    fields.Add("endTransparency", &Self::endTransparency);
}

Ref<TweenMaterialTransparency> TweenMaterialTransparency::SetTransparency(Ref<SceneObject> object, float transparency,
                                                                          float duration) {
    const Ref<TweenMaterialTransparency> tween = InitGO<TweenMaterialTransparency>(object, duration);
    // Reading the alpha goes through TargetMaterial, so the renderer already gets its own material
    // copy here, before the first step.
    tween->beginTransparency = tween->CurrentTransparency();
    tween->endTransparency = transparency;
    tween->Play();
    return tween;
}

Ref<Material> TweenMaterialTransparency::TargetMaterial() {
    // A material that is not yet our copy is cloned, and the clone goes to both the renderer and
    // targetMaterial. Later calls find the two equal and reuse it, so the cloning happens once
    // rather than at each step. If other code gives the renderer a new material, the next call
    // releases the old copy and clones the new one.
    if (const Ref<MeshRenderer> renderer = GetComponent<MeshRenderer>();
        renderer && renderer->material && renderer->material != targetMaterial) {
        Resources::Release(targetMaterial);
        targetMaterial = renderer->material = renderer->material->Clone();
    }
    // With no renderer, or none with a material, this is the last copy made, or null if there has
    // been none.
    return targetMaterial;
}

float TweenMaterialTransparency::CurrentTransparency() {
    const Ref<Material> material = TargetMaterial();
    return material ? material->color.a : 0;
}

void TweenMaterialTransparency::TweenUpdateRuntime(float factor, bool) {
    if (const Ref<Material> material = TargetMaterial())
        material->color.a = Lerp(beginTransparency, endTransparency, factor);
}

// The copy made by TargetMaterial belongs to this tween, so it is released along with it.
void TweenMaterialTransparency::OnDestroy() {
    Resources::Release(targetMaterial);
}

void TweenParticleSystemStartSize::Describe(Fields<TweenParticleSystemStartSize>& fields) {
    using Self = TweenParticleSystemStartSize;
    fields.Base<Tweener>();
    fields.Add("beginSize", &Self::beginSize);
    fields.Add("endSize", &Self::endSize);
}

Ref<TweenParticleSystemStartSize> TweenParticleSystemStartSize::SetSize(Ref<SceneObject> object, float size,
                                                                        float duration) {
    const Ref<TweenParticleSystemStartSize> tween = InitGO<TweenParticleSystemStartSize>(object, duration);
    tween->beginSize = tween->CurrentSize();
    tween->endSize = size;
    tween->Play();
    return tween;
}

float TweenParticleSystemStartSize::CurrentSize() const {
    const Ref<ParticleEmitter> emitter = GetComponent<ParticleEmitter>();
    return emitter ? emitter->sizeMultiplier : 0;
}

void TweenParticleSystemStartSize::TweenUpdateRuntime(float factor, bool) {
    // The multiplier is looked up and written at each step, so an emitter added after the start is
    // picked up too.
    if (const Ref<ParticleEmitter> emitter = GetComponent<ParticleEmitter>())
        emitter->sizeMultiplier = LerpUnclamped(beginSize, endSize, factor);
}

} // namespace Norvastel::Legacy::Tweens
