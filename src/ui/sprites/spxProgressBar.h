#pragma once

#include "ui/sprites/spxSprite.h"

// A sprite of which only a part shows.
//   Horizontal, Vertical   from the left, from the bottom
//   Radial90               counter-clockwise about the bottom-left corner, from the bottom edge
//   Radial180              counter-clockwise about the middle of the bottom edge, from the right
//   Radial360              counter-clockwise about the centre, from the top
// Inverted, each begins at the other end.
class spxProgressBar : public spxSprite {
public:
    ENGINE_NESTED_ENUM(FillDirection, Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4);

    static void Describe(engine::Fields<spxProgressBar>& fields);

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float amount) { Change(fillAmount, engine::Clamp01(amount)); }
    FillDirection GetFillDirection() const { return fillDirection; }
    void SetFillDirection(FillDirection direction) { Change(fillDirection, direction); }
    bool Invert() const { return invert; }
    void SetInvert(bool isInverted) { Change(invert, isInverted); }
    // The picture is given a quarter turn under the fill.
    bool Rotated() const { return rotated; }
    void SetRotated(bool isRotated) { Change(rotated, isRotated); }

protected:
    void Build(engine::Mesh& mesh) override;
    engine::Vector3 SnapVertex(engine::Vector3 vertex) const override;

private:
    bool IsStrip() const { return fillDirection <= FillDirection::Vertical; }
    float DrawnAmount() const;

    FillDirection fillDirection = FillDirection::Radial360;
    float fillAmount = 1;
    bool invert = false;
    bool rotated = false;
};
