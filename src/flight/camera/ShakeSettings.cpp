/*
 * Binds the three values of a camera shake to the names they have in content data.
 */
#include "flight/camera/ShakeSettings.h"

#include "engine/data/Fields.h"

using namespace engine;

void ShakeSettings::Describe(Fields<ShakeSettings>& fields) {
    fields.Add("duration", &ShakeSettings::duration);
    fields.Add("radius", &ShakeSettings::radius);
    fields.Add("constraints", &ShakeSettings::constraints);
}
