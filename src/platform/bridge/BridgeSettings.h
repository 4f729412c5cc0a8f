#pragma once

#include "core/singletons/ScriptableSingleton.h"
#include "platform/tools/AndroidBuildSettings.h"

// The settings of a bridge, which also say what its Java half needs of an Android build.
template <class T>
class BridgeSettings : public ScriptableSingleton<T> {
public:
    AndroidBuildSettings& AndroidSettings() { return androidSettings; }

protected:
    AndroidBuildSettings androidSettings;
};
