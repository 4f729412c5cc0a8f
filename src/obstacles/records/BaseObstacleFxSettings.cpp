/*
 * Binds an effect's settings to their data keys.
 */
#include "obstacles/records/BaseObstacleFxSettings.h"

#include "engine/scene/SceneObject.h"

using namespace engine;

void BaseObstacleFxSettings::Describe(Fields<BaseObstacleFxSettings>& fields) {
    fields.Add("fxName", &BaseObstacleFxSettings::fxName).Names("effects");
    // The one field marked as required, since the effect takes its place from it; the others have
    // defaults in the struct.
    fields.Add("transform", &BaseObstacleFxSettings::transform).Required();
    fields.Add("isLooped", &BaseObstacleFxSettings::isLooped);
    fields.Add("transformMode", &BaseObstacleFxSettings::transformMode);
    fields.Add("isOnPosition", &BaseObstacleFxSettings::isOnPosition);
    fields.Add("isNeedInit", &BaseObstacleFxSettings::isNeedInit);
}
