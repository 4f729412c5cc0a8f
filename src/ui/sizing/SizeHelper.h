/*
 * Offers the arithmetic for adapting sizes in two layers. The value functions return a new number
 * or vector, and the overloads that take a Ref apply them to an object in place. A SizeFactor
 * chooses the multipliers, a Fit can replace an axis with the screen's size, and a RoundFloatEnum
 * sets the precision of the result. The object overloads start from the object's current value, so
 * they are meant to run once for each adaptation.
 */
#pragma once

#include "engine/base/Ref.h"
#include "engine/data/Enum.h"
#include "engine/math/Vector.h"

namespace engine {
class BoxCollider;
class Camera;
class ParticleEmitter;
class Transform;
} // namespace engine
class ColorQuad;
class GradientQuad;
class Grid;
class spxBaseSprite;
class spxSlicedSprite;
class spxSpriteFromTexture;
class spxTextMesh;
class spxUIMask;

// MaxFactor, MinFactor, HeightFactor and WidthFactor give both axes the same multiplier; the rest,
// apart from One, can treat the axes differently. A new entry needs a case in Multipliers, or it
// acts as One, and a place in RecalculateValue's test if it is uniform.
ENGINE_ENUM(SizeFactor, One = 0, MaxFactor = 1, MinFactor = 2, TwoFactor = 3, HeightFactor = 4, WidthFactor = 5,
            MirrorTwoFactor = 6, OnlyWidhtFactor = 7, OnlyHeightFactor = 8);
// The values are bits tested with HasFlag: Full is Height and Width together, 1 + 2.
ENGINE_ENUM(Fit, DontFit = 0, Height = 1, Width = 2, Full = 3);
// From 0 up, the value is the number of decimal places and is used as the power of ten, so the
// numbers matter. -1 means no rounding.
ENGINE_ENUM(RoundFloatEnum, DontRoundFloat = -1, RoundToInteger = 0, RoundTo1DiginAfterPoint = 1,
            RoundTo2DiginAfterPoint = 2, RoundTo3DiginAfterPoint = 3, RoundTo4DiginAfterPoint = 4);

// Adapts sizes written for the base screen of SizeHelperSettings to this one. The factors are fixed at first use.
class SizeHelper {
public:
    static constexpr RoundFloatEnum EXACT = RoundFloatEnum::DontRoundFloat;

    // Width factor, height factor.
    static engine::Vector2 Factors();
    static float WidthFactor() { return Factors().x; }
    static float HeightFactor() { return Factors().y; }
    // Compares the screen's proportions with the base screen's: 1 when they match, 0.75 for a
    // width factor of 2 and a height factor of 1.5.
    static float Factor() { return HeightFactor() / WidthFactor(); }
    // Scaled by this, an area of the base screen's size covers the whole screen and may run over
    // on one axis.
    static float MaxFactor();
    // Scaled by this, an area of the base screen's size stays within the screen and may leave room
    // on one axis.
    static float MinFactor();

    // Halves go away from zero.
    static float RoundFloat(float value, RoundFloatEnum rounding);
    static engine::Vector2 RoundVector2(engine::Vector2 value, RoundFloatEnum rounding);
    static engine::Vector3 RoundVector3(engine::Vector3 value, RoundFloatEnum rounding);

    static engine::Vector3 RecalculateByFactor(engine::Vector3 value, SizeFactor factor);
    // Expects a value already multiplied by its factor, since it overwrites just the fitted axes.
    static engine::Vector3 RecalculateByFit(engine::Vector3 value, Fit fit, bool half = false);
    // Serves for scales and collider centres as well as positions.
    static engine::Vector3 RecalculatePosition(engine::Vector3 value, SizeFactor factor,
                                               RoundFloatEnum rounding = EXACT);
    // Changes the value for uniform factors only.
    static float RecalculateValue(float value, SizeFactor factor);

    // These do nothing for a missing object.
    static void RecalculatePosition(engine::Ref<engine::Transform> transform, SizeFactor factor,
                                    RoundFloatEnum rounding = EXACT);
    static void RecalculateScale(engine::Ref<engine::Transform> transform, SizeFactor factor,
                                 RoundFloatEnum rounding = EXACT);
    static void RecalculateFOV(engine::Ref<engine::Camera> camera, SizeFactor factor, RoundFloatEnum rounding = EXACT);
    static void RecalculateMask(engine::Ref<spxUIMask> mask, SizeFactor factor, RoundFloatEnum rounding = EXACT);
    static void RecalculateGrid(engine::Ref<Grid> grid, SizeFactor factor, RoundFloatEnum rounding = EXACT);
    static void RecalculateCollider(engine::Ref<engine::BoxCollider> collider, SizeFactor factor, Fit fit,
                                    RoundFloatEnum rounding = EXACT);
    static void RecalculateSizeParticleSystem(engine::Ref<engine::ParticleEmitter> emitter, SizeFactor factor,
                                              RoundFloatEnum rounding = EXACT);
    static void RecalculateSizeColorQuad(engine::Ref<ColorQuad> quad, SizeFactor factor,
                                         RoundFloatEnum rounding = EXACT);
    static void RecalculateSizeGradientQuad(engine::Ref<GradientQuad> quad, SizeFactor factor,
                                            RoundFloatEnum rounding = EXACT);
    static void RecalculateSizeSprite(engine::Ref<spxBaseSprite> sprite, SizeFactor factor, Fit fit,
                                      RoundFloatEnum rounding = EXACT);
    static void RecalculateSizeSlicedSprite(engine::Ref<spxSlicedSprite> sprite, SizeFactor factor,
                                            RoundFloatEnum rounding = EXACT);
    static void RecalculateSizeSpriteFromTexture(engine::Ref<spxSpriteFromTexture> sprite, SizeFactor factor, Fit fit,
                                                 RoundFloatEnum rounding = EXACT);
    static void RecalculateSizeText(engine::Ref<spxTextMesh> label, SizeFactor factor, RoundFloatEnum rounding = EXACT);
};
