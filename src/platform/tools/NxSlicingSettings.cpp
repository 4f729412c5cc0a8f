/*
 * Binds the four texture lists to the names under which the settings' data holds them, so a
 * renamed key must change there too.
 */
#include "platform/tools/NxSlicingSettings.h"

using namespace engine;

void NxSlicingSettings::Describe(Fields<NxSlicingSettings>& fields) {
    fields.Add("universalTextures", &NxSlicingSettings::universalTextures);
    fields.Add("nonretinaOnlyTextures", &NxSlicingSettings::nonretinaOnlyTextures);
    fields.Add("retinaOnlyTextures", &NxSlicingSettings::retinaOnlyTextures);
    fields.Add("platformTextures", &NxSlicingSettings::platformTextures);
}
