/*
 * Holds the icon's file name, which may include folders and an extension, since the bridge passes
 * on only the stem.
 */
#pragma once

#include "core/singletons/ScriptableSingleton.h"

// How notifications look.
class NxNotificationSettings : public ScriptableSingleton<NxNotificationSettings> {
public:
    static void Describe(engine::Fields<NxNotificationSettings>& fields) {
        fields.Add("iconFileName", &NxNotificationSettings::iconFileName);
    }

    const std::string& IconFileName() const { return iconFileName; }

private:
    std::string iconFileName;
};
