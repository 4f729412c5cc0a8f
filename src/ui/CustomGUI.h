#pragma once

#include "core/singletons/SingletonComponent.h"

// The switch of the debug overlay: four fingers or a right click, while debug logging is on.
class CustomGUI : public SingletonComponent<CustomGUI> {
public:
    // Where panels declare their immediate-mode controls: Listen(CustomGUI::OnDebugGUI(), ...).
    static engine::Event<>& OnDebugGUI();
    static bool NeedShowDebugGUI();

protected:
    void Awake() override;
    void Update() override;

private:
    class GUIDebug;

    static inline engine::Event<> onDebugGUI;

    engine::Ref<engine::Component> guiDebug;
    bool needShowDebugGUI = false;
    bool needShowDebugSwitch = false; // the gesture is being held
};
