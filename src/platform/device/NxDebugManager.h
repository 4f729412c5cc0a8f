#pragma once

#include "core/singletons/SingletonComponent.h"

// The bridge's part of the debug overlay: frame rate, memory, version, and buttons that show each kind of advert.
class NxDebugManager : public SingletonComponent<NxDebugManager> {
public:
    static void Describe(engine::Fields<NxDebugManager>& fields);

protected:
    void OnEnable() override;

private:
    void CustomGUI_OnDebugGUI();

    bool isNeedToShow = true;
};
