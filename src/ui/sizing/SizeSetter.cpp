/*
 * Runs the one-time adaptation of an object: waking calls Init, which goes through ForceInit to
 * the UpdateSize of the concrete setter, and that hands the work to SizeHelper. The start flag
 * keeps Init from scaling an already scaled value. The collider, sprite and mask setters adapt
 * their own component and then the position, while ScaleSetter changes just the scale.
 */
#include "ui/sizing/SizeSetter.h"

#include "engine/physics/BoxCollider.h"
#include "engine/scene/SceneObject.h"
#include "ui/sprites/spxUIMask.h"

using namespace engine;

void SizeSetter::Describe(Fields<SizeSetter>& fields) {
    fields.Add("destroyAfterInit", &SizeSetter::destroyAfterInit);
    fields.Add("roundFloatPreference", &SizeSetter::roundFloatPreference);
    fields.Add("start", &SizeSetter::start);
}

void SizeSetter::Init() {
    if (start)
        return;
    ForceInit();
    if (destroyAfterInit)
        Destroy(this);
}

// Scales from the current value, so calls add up: with a factor of 2, a position of 10 becomes 20
// and then 40. It does not destroy the component, whatever destroyAfterInit says.
void SizeSetter::ForceInit() {
    // Set here rather than in Init, so that an object adapted by force before it wakes is not
    // adapted again on waking.
    start = true;
    UpdateSize();
}

void PositionSetter::Describe(Fields<PositionSetter>& fields) {
    fields.Add("positionFactorType", &PositionSetter::positionFactorType);
    fields.Base<SizeSetter>();
}

void PositionSetter::UpdateSize() {
    SizeHelper::RecalculatePosition(GetTransform(), positionFactorType, roundFloatPreference);
}

void ScaleSetter::Describe(Fields<ScaleSetter>& fields) {
    fields.Add("scaleFactorType", &ScaleSetter::scaleFactorType);
    fields.Base<SizeSetter>();
}

void ScaleSetter::UpdateSize() {
    SizeHelper::RecalculateScale(GetTransform(), scaleFactorType, roundFloatPreference);
}

void ColliderSetter::Describe(Fields<ColliderSetter>& fields) {
    fields.Add("colliderFactorType", &ColliderSetter::colliderFactorType);
    fields.Add("colliderFitType", &ColliderSetter::colliderFitType);
    fields.Base<PositionSetter>();
}

void ColliderSetter::UpdateSize() {
    SizeHelper::RecalculateCollider(GetComponent<BoxCollider>(), colliderFactorType, colliderFitType,
                                    roundFloatPreference);
    // Without this call the object's position would stay unscaled, as this override replaces the
    // inherited one. It runs even when the object has no collider.
    PositionSetter::UpdateSize();
}

void SpriteSetter::Describe(Fields<SpriteSetter>& fields) {
    fields.Add("spriteFactorType", &SpriteSetter::spriteFactorType);
    fields.Base<PositionSetter>();
}

void SpriteSetter::UpdateSize() {
    SizeHelper::RecalculateSizeSprite(GetComponent<spxBaseSprite>(), spriteFactorType, Fit::DontFit,
                                      roundFloatPreference);
    PositionSetter::UpdateSize();
}

void MaskSetter::Describe(Fields<MaskSetter>& fields) {
    fields.Add("maskFactorType", &MaskSetter::maskFactorType);
    fields.Base<PositionSetter>();
}

void MaskSetter::UpdateSize() {
    SizeHelper::RecalculateMask(GetComponent<spxUIMask>(), maskFactorType, roundFloatPreference);
    PositionSetter::UpdateSize();
}
