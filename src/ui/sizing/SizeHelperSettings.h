#pragma once

#include "core/singletons/ScriptableSingleton.h"

// The screen for which the sizes that SizeHelper adapts were written.
class SizeHelperSettings : public ScriptableSingleton<SizeHelperSettings> {
public:
    static void Describe(engine::Fields<SizeHelperSettings>& fields);

    int baseHeight = 1136;
    int baseWidth = 640;
};
