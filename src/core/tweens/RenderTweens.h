#pragma once

#include "core/tweens/Tweener.h"
#include "engine/math/Color.h"

namespace engine {
class Material;
}

// The tweens of light, materials and particles. A static starter plays from the present value to the given one.
namespace Norvastel::Legacy::Tweens {

// Of the light on every lit material.
class TweenAmbientLight : public Tweener {
public:
    static void Describe(engine::Fields<TweenAmbientLight>& fields);
    static engine::Ref<TweenAmbientLight> SetGlobalAmbientColor(engine::Ref<engine::SceneObject> object,
                                                                engine::Color color, float duration);

    engine::Color beginColor = engine::Color::Clear();
    engine::Color endColor = engine::Color::Clear();

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

// Slides the texture of its object's quad.
class TweenTextureOffset : public Tweener {
public:
    static void Describe(engine::Fields<TweenTextureOffset>& fields);
    // Unlike the other starters it leaves the playing to the caller.
    static engine::Ref<TweenTextureOffset> SetOffset(engine::Ref<engine::SceneObject> object, float duration,
                                                     engine::Vector2 offset);

    // (-1, -1) without a quad.
    engine::Vector2 CurrentOffset() const;

    engine::Vector2 beginOffset;
    engine::Vector2 endOffset = engine::Vector2::One();

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

// Of the alpha of its object's mesh, through a copy of the material that nothing else shares.
class TweenMaterialTransparency : public Tweener {
public:
    static void Describe(engine::Fields<TweenMaterialTransparency>& fields);
    static engine::Ref<TweenMaterialTransparency> SetTransparency(engine::Ref<engine::SceneObject> object,
                                                                  float transparency, float duration);

    float CurrentTransparency();

    float beginTransparency = 0;
    float endTransparency = 1;

protected:
    void OnDestroy() override;
    void TweenUpdateRuntime(float factor, bool isFinished) override;

private:
    engine::Ref<engine::Material> TargetMaterial();

    engine::Ref<engine::Material> targetMaterial;
};

// Of the size that its object's emitter gives new particles, as a multiplier.
class TweenParticleSystemStartSize : public Tweener {
public:
    static void Describe(engine::Fields<TweenParticleSystemStartSize>& fields);
    static engine::Ref<TweenParticleSystemStartSize> SetSize(engine::Ref<engine::SceneObject> object, float size,
                                                             float duration);

    float CurrentSize() const;

    float beginSize = 0;
    float endSize = 1;

protected:
    void TweenUpdateRuntime(float factor, bool isFinished) override;
};

} // namespace Norvastel::Legacy::Tweens
