/*
 * Tweens the colour of whichever component on the target object holds one. InitReference searches
 * for that holder and stores it together with an Access, a pair of functions that read and write
 * the colour for that type of component. CurrentColor and SetCurrentColor then work through the
 * pair without knowing the type. Each write passes through the channel mask, may switch the mesh
 * renderer on or off, and ends by raising OnColorChanged.
 */
#include "core/tweens/TweenColor.h"

#include "core/CustomDebug.h"
#include "core/batching/tmBatchObject.h"
#include "core/meshes/ColorQuad.h"
#include "core/meshes/DrawableMesh.h"
#include "engine/data/DataNode.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/SpriteRenderer.h"
#include "ui/sprites/spxBaseSprite.h"
#include "ui/text/spxTextMesh.h"

using namespace engine;

namespace Norvastel::Legacy::Tweens {
namespace {

// At or below this alpha the mesh renderer is switched off; above it, on again.
constexpr float LEAST_VISIBLE_ALPHA = 0.01f;

// Most holders spell it alike; the overloads are for the rest.
Color ColorOf(const auto& holder) {
    return holder.GetColor();
}

Color ColorOf(const ColorQuad& quad) {
    return quad.TintColor();
}

Color ColorOf(const SpriteRenderer& renderer) {
    return renderer.color;
}

Color ColorOf(const MeshRenderer& renderer) {
    // InitReference does not accept a renderer that has no material, so none is tested for here.
    return renderer.material->color;
}

void Paint(auto& holder, Color color) {
    holder.SetColor(color);
}

void Paint(ColorQuad& quad, Color color) {
    quad.SetTintColor(color);
}

void Paint(SpriteRenderer& renderer, Color color) {
    renderer.color = color;
}

void Paint(MeshRenderer& renderer, Color color) {
    renderer.material->color = color;
}

} // namespace

Color SkeletonColor::GetColor() const {
    const Ref<Skeleton> skeleton = GetComponent<Skeleton>();
    // White stands in for the colour when there is no skeleton.
    return skeleton ? skeleton->color : Color::White();
}

void SkeletonColor::SetColor(Color color) {
    if (const Ref<Skeleton> skeleton = GetComponent<Skeleton>())
        skeleton->color = color;
}

void ChanelMask::Describe(Fields<ChanelMask>& fields) {
    fields.Add("r", &ChanelMask::r);
    fields.Add("g", &ChanelMask::g);
    fields.Add("b", &ChanelMask::b);
    fields.Add("a", &ChanelMask::a);
}

// Reads the mask from a string of letters: "rg" turns on red and green and turns off the other
// two. Order and repeats do not matter, and an empty string turns every channel off. A node that
// is not a scalar returns false and leaves the value untouched.
bool ChanelMask::ReadShortForm(const DataNode& node, ChanelMask& value) {
    if (!node.IsScalar())
        return false;
    const std::string& letters = node.Text();
    if (letters.find_first_not_of("rgba") != letters.npos)
        node.FailExpecting("some of the letters rgba");
    const auto has = [&](char channel) { return letters.find(channel) != letters.npos; };
    value = {has('r'), has('g'), has('b'), has('a')};
    return true;
}

// One of these exists per holder type, built in FindHolder. hidesWhenClear is true for types
// derived from spxBaseMesh.
struct TweenColor::Access {
    Color (*read)(Component& holder);
    void (*write)(Component& holder, Color color);
    bool hidesWhenClear;
};

void TweenColor::Describe(Fields<TweenColor>& fields) {
    fields.Base<Tweener>();
    fields.Add("useChanelMask", &TweenColor::useChanelMask);
    fields.Add("beginColor", &TweenColor::beginColor);
    fields.Add("endColor", &TweenColor::endColor);
    fields.Add("target", &TweenColor::target);
}

Ref<TweenColor> TweenColor::SetColor(Ref<SceneObject> object, Color color, float duration) {
    const Ref<TweenColor> tween = InitGO<TweenColor>(object, duration);
    // The forced search drops any holder found earlier, so the starting colour comes from what the
    // object holds now.
    tween->InitReference(true);
    tween->beginColor = tween->CurrentColor();
    tween->endColor = color;
    tween->Play();
    return tween;
}

void TweenColor::Start() {
    // Looked up on the tween's own object, not on the target. With a tmBatchObject there, the
    // renderer's enabled state is left alone; the same holds for colours set before Start, as the
    // flag is false until then.
    needHandleMeshRenderer = !GetComponent<tmBatchObject>();
}

void TweenColor::SetTarget(Ref<SceneObject> object) {
    target = object;
    InitReference(true);
}

template <class Holder>
bool TweenColor::FindHolder() {
    // Static, so that the pointer kept in access stays valid after the call. The casts are dynamic
    // because ITweenColor is not itself a Component. As they give the exact Holder type, the plain
    // ColorOf and Paint overloads win over the templates.
    static constexpr Access ACCESS{[](Component& found) { return ColorOf(dynamic_cast<const Holder&>(found)); },
                                   [](Component& found, Color color) { Paint(dynamic_cast<Holder&>(found), color); },
                                   std::is_base_of_v<spxBaseMesh, Holder>};
    holder = Target()->GetComponent<Holder>().template As<Component>();
    // Set even when the search fails, so holder is what tells whether access may be used.
    access = &ACCESS;
    return IsReferenceSetUp();
}

void TweenColor::InitReference(bool force) {
    if (holder && !force)
        return;
    // The first match wins and ends the search, so the order matters: MeshRenderer comes last, and
    // an object that has both a sprite and a renderer is coloured through its sprite.
    if (FindHolder<spxBaseSprite>() || FindHolder<spxTextMesh>() || FindHolder<ColorQuad>() ||
        FindHolder<DrawableMesh>() || FindHolder<ITweenColor>() || FindHolder<SpriteRenderer>())
        return;
    if (FindHolder<MeshRenderer>() && !holder.As<MeshRenderer>()->material) {
        CustomDebug::LogWarning("Wrong material!", this);
        // Cleared so that the colour functions treat the object as having no holder; the next
        // CurrentColor will search again.
        holder = nullptr;
    }
}

Color TweenColor::CurrentColor() {
    InitReference();
    return holder ? access->read(*holder) : Color::Black();
}

void TweenColor::SetCurrentColor(Color color) {
    // CurrentColor must come before the test of holder, since it performs the search if none has
    // been made. It also supplies the channels that are masked out: with only alpha on, writing
    // (0, 0, 1, 0.5) over (1, 0, 0, 1) gives (1, 0, 0, 0.5).
    const Color masked = ApplyChanelMask(color, CurrentColor());
    if (holder) {
        access->write(*holder, masked);
        if (const Ref<MeshRenderer> renderer =
                access->hidesWhenClear && needHandleMeshRenderer ? holder->GetComponent<MeshRenderer>() : nullptr)
            renderer->SetEnabled(masked.a > LEAST_VISIBLE_ALPHA);
    }
    // Raised even when there is no holder to paint.
    OnColorChanged.Raise();
}

Color TweenColor::ApplyChanelMask(Color value, Color source) const {
    return {useChanelMask.r ? value.r : source.r, useChanelMask.g ? value.g : source.g,
            useChanelMask.b ? value.b : source.b, useChanelMask.a ? value.a : source.a};
}

void TweenColor::TweenUpdateRuntime(float factor, bool) {
    SetCurrentColor(Lerp(beginColor, endColor, factor));
}

} // namespace Norvastel::Legacy::Tweens
