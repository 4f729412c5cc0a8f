/*
 * Ties the members of each table row to the field names they are known by in content. Required
 * marks members a row can't do without, such as the name an event is matched by. A member left out
 * of its Describe would simply keep the default from the header.
 */
#include "flight/animation/BeatingCharacterAnimationRecords.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void BeatingAnimationSequence::Describe(Fields<BeatingAnimationSequence>& fields) {
    fields.Add("beatingType", &BeatingAnimationSequence::beatingType);
    fields.Add("sequence", &BeatingAnimationSequence::sequence).Required();
}

void BeatingCharacterComeInAnimationSettings::Describe(Fields<BeatingCharacterComeInAnimationSettings>& fields) {
    fields.Add("animationType", &BeatingCharacterComeInAnimationSettings::animationType);
    // Defaults to true, so a row has to set it to false to keep its clip away from obstacles.
    fields.Add("isAllowedToAppearWithObstacle",
               &BeatingCharacterComeInAnimationSettings::isAllowedToAppearWithObstacle);
}

void VibrationByForceFactor::Describe(Fields<VibrationByForceFactor>& fields) {
    fields.Add("minForceFactor", &VibrationByForceFactor::minForceFactor);
    fields.Add("maxForceFactor", &VibrationByForceFactor::maxForceFactor);
    fields.Add("delayBetweenCalls", &VibrationByForceFactor::delayBetweenCalls);
    fields.Add("vibrationType", &VibrationByForceFactor::vibrationType);
}

void FxTypeAndTransform::Describe(Fields<FxTypeAndTransform>& fields) {
    // A row left at None is of no use, since no event in React asks for that effect.
    fields.Add("type", &FxTypeAndTransform::type);
    fields.Add("fxName", &FxTypeAndTransform::fxName).Names("effects").Required();
    // Becomes the effect's parent in CreateEffect, next to the mode that says how to follow it.
    fields.Add("transform", &FxTypeAndTransform::transform).Required();
    fields.Add("isLooped", &FxTypeAndTransform::isLooped);
    fields.Add("transformMode", &FxTypeAndTransform::transformMode);
}

void EventTypeByName::Describe(Fields<EventTypeByName>& fields) {
    fields.Add("type", &EventTypeByName::type);
    fields.Add("eventName", &EventTypeByName::eventName).Required();
}

void ShakeByEventSettings::Describe(Fields<ShakeByEventSettings>& fields) {
    fields.Add("eventName", &ShakeByEventSettings::eventName).Required();
    // Adds the shake's own fields to the row. Without this line a row would bring its event name
    // and leave the shake at its defaults.
    fields.Base<ShakeSettings>();
}

void BeatingTypeHitSettings::Describe(Fields<BeatingTypeHitSettings>& fields) {
    fields.Add("hitType", &BeatingTypeHitSettings::hitType);
    fields.Add("vibrationType", &BeatingTypeHitSettings::vibrationType);
    // Not marked as required, unlike an effect's fxName, so a hit may go without a sound.
    fields.Add("soundName", &BeatingTypeHitSettings::soundName).Names("sounds");
}
