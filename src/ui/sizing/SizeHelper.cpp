/*
 * Scales sizes, positions and scales from the base screen to the current one. Factors divides the
 * logical screen by the base size once and keeps the pair; Multipliers picks from it the numbers
 * for x and y that a SizeFactor asks for. The object overloads read the current value, multiply
 * it, replace fitted axes with the screen's size where a Fit is given, round, and write it back.
 * Nothing records that an object was adapted, so a second call multiplies again; callers must
 * guard against that.
 */
#include "ui/sizing/SizeHelper.h"

#include "core/meshes/ColorQuad.h"
#include "core/meshes/GradientQuad.h"
#include "core/meshes/Grid.h"
#include "engine/base/WorldLocal.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "ui/sizing/ScreenDimensions.h"
#include "ui/sizing/SizeHelperSettings.h"
#include "ui/sprites/spxSlicedSprite.h"
#include "ui/sprites/spxSpriteFromTexture.h"
#include "ui/sprites/spxUIMask.h"
#include "ui/text/spxTextMesh.h"

#include <cmath>

using namespace engine;

namespace {

// Empty until the first call of Factors. A screen size that changes later does not alter the
// stored pair.
WorldLocal<std::optional<Vector2>> factors;

// The x and y multipliers for a factor. With a width factor of 2 and a height factor of 1.5,
// TwoFactor gives (2, 1.5), MirrorTwoFactor (1.5, 2), OnlyWidhtFactor (2, 1) and MinFactor (1.5,
// 1.5).
Vector2 Multipliers(SizeFactor factor) {
    const auto [width, height] = SizeHelper::Factors();
    switch (factor) {
    case SizeFactor::MaxFactor: return Vector2::One() * SizeHelper::MaxFactor();
    case SizeFactor::MinFactor: return Vector2::One() * SizeHelper::MinFactor();
    case SizeFactor::TwoFactor: return {width, height};
    case SizeFactor::HeightFactor: return {height, height};
    case SizeFactor::WidthFactor: return {width, width};
    case SizeFactor::MirrorTwoFactor: return {height, width};
    case SizeFactor::OnlyWidhtFactor: return {width, 1};
    case SizeFactor::OnlyHeightFactor: return {1, height};
    case SizeFactor::One: break;
    }
    return Vector2::One();
}

Vector2 Adapt(Vector2 size, SizeFactor factor, RoundFloatEnum rounding) {
    return SizeHelper::RoundVector2(size * Multipliers(factor), rounding);
}

} // namespace

void SizeHelperSettings::Describe(Fields<SizeHelperSettings>& fields) {
    fields.Add("baseHeight", &SizeHelperSettings::baseHeight);
    fields.Add("baseWidth", &SizeHelperSettings::baseWidth);
}

Vector2 SizeHelper::Factors() {
    if (!*factors) {
        const SizeHelperSettings& base = *SizeHelperSettings::Instance();
        const Vector2 screen = ScreenDimensions::Size();
        *factors = Vector2(screen.x / base.baseWidth, screen.y / base.baseHeight);
    }
    return **factors;
}

float SizeHelper::MaxFactor() {
    return std::max(WidthFactor(), HeightFactor());
}

float SizeHelper::MinFactor() {
    return std::min(WidthFactor(), HeightFactor());
}

float SizeHelper::RoundFloat(float value, RoundFloatEnum rounding) {
    // Must come before the power: EXACT is -1, which would otherwise give 0.1 places and round to
    // tens.
    if (rounding == EXACT)
        return value;
    const float places = std::pow(10.0f, static_cast<float>(rounding));
    // Rounds the magnitude and then restores the sign, since truncation goes towards zero. For
    // -1.25 to one digit: 12.5 + 0.5 is 13, with the sign -13, and divided by 10 it is -1.3.
    return TruncateToInt((std::abs(value * places) + 0.5f) * Sign(value)) / places;
}

Vector2 SizeHelper::RoundVector2(Vector2 value, RoundFloatEnum rounding) {
    return {RoundFloat(value.x, rounding), RoundFloat(value.y, rounding)};
}

Vector3 SizeHelper::RoundVector3(Vector3 value, RoundFloatEnum rounding) {
    return {RoundVector2(value.XY(), rounding), RoundFloat(value.z, rounding)};
}

// Leaves z as it is, so depth does not depend on the screen.
Vector3 SizeHelper::RecalculateByFactor(Vector3 value, SizeFactor factor) {
    return {value.XY() * Multipliers(factor), value.z};
}

// A fitted axis takes the screen's size and drops the incoming value, sign included; the other
// axes pass through. With half set, a fitted axis takes half the screen.
Vector3 SizeHelper::RecalculateByFit(Vector3 value, Fit fit, bool half) {
    const Vector2 screen = ScreenDimensions::Size() / (half ? 2 : 1);
    return {HasFlag(fit, Fit::Width) ? screen.x : value.x, HasFlag(fit, Fit::Height) ? screen.y : value.y, value.z};
}

// z is not scaled but it is rounded, so a depth of 0.4 becomes 0 under RoundToInteger.
Vector3 SizeHelper::RecalculatePosition(Vector3 value, SizeFactor factor, RoundFloatEnum rounding) {
    return RoundVector3(RecalculateByFactor(value, factor), rounding);
}

// A single number can follow only a factor that is equal on both axes, which is why reading x is
// enough. For the other factors the value comes back unchanged.
float SizeHelper::RecalculateValue(float value, SizeFactor factor) {
    const bool isUniform = factor == SizeFactor::MaxFactor || factor == SizeFactor::MinFactor ||
                           factor == SizeFactor::HeightFactor || factor == SizeFactor::WidthFactor;
    return isUniform ? value * Multipliers(factor).x : value;
}

void SizeHelper::RecalculatePosition(Ref<Transform> transform, SizeFactor factor, RoundFloatEnum rounding) {
    if (transform)
        transform->SetLocalPosition(RecalculatePosition(transform->LocalPosition(), factor, rounding));
}

// Uses the position arithmetic on the scale, so z again is rounded but not multiplied.
void SizeHelper::RecalculateScale(Ref<Transform> transform, SizeFactor factor, RoundFloatEnum rounding) {
    if (transform)
        transform->SetLocalScale(RecalculatePosition(transform->LocalScale(), factor, rounding));
}

// With a factor that differs between the axes, the field of view is just rounded.
void SizeHelper::RecalculateFOV(Ref<Camera> camera, SizeFactor factor, RoundFloatEnum rounding) {
    if (camera)
        camera->fieldOfView = RoundFloat(RecalculateValue(camera->fieldOfView, factor), rounding);
}

void SizeHelper::RecalculateMask(Ref<spxUIMask> mask, SizeFactor factor, RoundFloatEnum rounding) {
    if (mask)
        mask->SetSize(Adapt(mask->Size(), factor, rounding));
}

void SizeHelper::RecalculateGrid(Ref<Grid> grid, SizeFactor factor, RoundFloatEnum rounding) {
    if (!grid)
        return;
    // The two cell sizes travel as one vector, so that the width gets the x multiplier and the
    // height the y one.
    const Vector2 cell = Adapt({grid->cellWidth, grid->cellHeight}, factor, rounding);
    grid->cellWidth = cell.x;
    grid->cellHeight = cell.y;
}

void SizeHelper::RecalculateCollider(Ref<BoxCollider> collider, SizeFactor factor, Fit fit, RoundFloatEnum rounding) {
    if (!collider)
        return;
    // The fit comes after the factor, so that it overrides it, and before the rounding, so that
    // fitted sides are rounded too. The centre has no fit and follows the factor alone.
    collider->size = RoundVector3(RecalculateByFit(RecalculateByFactor(collider->size, factor), fit), rounding);
    collider->center = RecalculatePosition(collider->center, factor, rounding);
}

void SizeHelper::RecalculateSizeParticleSystem(Ref<ParticleEmitter> emitter, SizeFactor factor,
                                               RoundFloatEnum rounding) {
    if (!emitter)
        return;
    // Both the transform's scale and the size multiplier change. Under TwoFactor the scale is
    // stretched while the multiplier is merely rounded.
    RecalculateScale(emitter->GetTransform(), factor, rounding);
    emitter->sizeMultiplier = RoundFloat(RecalculateValue(emitter->sizeMultiplier, factor), rounding);
}

void SizeHelper::RecalculateSizeColorQuad(Ref<ColorQuad> quad, SizeFactor factor, RoundFloatEnum rounding) {
    if (quad)
        quad->SetSize(Adapt(quad->Size(), factor, rounding));
}

void SizeHelper::RecalculateSizeGradientQuad(Ref<GradientQuad> quad, SizeFactor factor, RoundFloatEnum rounding) {
    if (quad)
        quad->SetSize(Adapt(quad->Size(), factor, rounding));
}

// Fits to half the screen, unlike the collider: a sprite whose area is 2 units wide at scale 1
// then spans the whole width. Fitting an axis also undoes a flip on it, because the negative scale
// is replaced.
void SizeHelper::RecalculateSizeSprite(Ref<spxBaseSprite> sprite, SizeFactor factor, Fit fit, RoundFloatEnum rounding) {
    if (sprite)
        sprite->SetScale(
            RoundVector3(RecalculateByFit(RecalculateByFactor(sprite->Scale(), factor), fit, true), rounding));
}

void SizeHelper::RecalculateSizeSlicedSprite(Ref<spxSlicedSprite> sprite, SizeFactor factor, RoundFloatEnum rounding) {
    if (sprite)
        sprite->SetDimensions(Adapt(sprite->Dimensions(), factor, rounding));
}

void SizeHelper::RecalculateSizeSpriteFromTexture(Ref<spxSpriteFromTexture> sprite, SizeFactor factor, Fit fit,
                                                  RoundFloatEnum rounding) {
    RecalculateSizeSprite(sprite, factor, fit, rounding);
}

void SizeHelper::RecalculateSizeText(Ref<spxTextMesh> label, SizeFactor factor, RoundFloatEnum rounding) {
    if (label)
        label->SetScale(RecalculatePosition(label->Scale(), factor, rounding));
}
