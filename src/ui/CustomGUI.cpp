/*
 * Toggles a debug overlay by gesture and raises an event through which panels draw on it. Update
 * detects the gesture and enables or disables the GUIDebug component, whose immediate-mode
 * callback raises the event. The callback checks CustomDebug::Enable() again, because Update
 * returns early without it and leaves the component as it was.
 */
#include "ui/CustomGUI.h"

#include "core/CustomDebug.h"
#include "engine/input/Input.h"
#include "engine/scene/SceneObject.h"

using namespace engine;

// Enabled only while the overlay is on.
class CustomGUI::GUIDebug : public Component {
protected:
    void OnImmediateGui() override {
        if (NeedShowDebugGUI())
            onDebugGUI.Raise();
    }
};

Event<>& CustomGUI::OnDebugGUI() {
    Instance(); // the first panel brings the overlay into being
    return onDebugGUI;
}

bool CustomGUI::NeedShowDebugGUI() {
    const Ref<CustomGUI> overlay = InstanceIfExist();
    return CustomDebug::Enable() && overlay && overlay->needShowDebugGUI;
}

void CustomGUI::Awake() {
    SingletonComponent::Awake();
    guiDebug = Owner()->AddComponent<GUIDebug>();
    guiDebug->SetEnabled(needShowDebugGUI);
}

void CustomGUI::Update() {
    if (!CustomDebug::Enable())
        return;
    const bool isGesture = Input::Touches().size() == 4 || Input::WasKeyPressed(Key::RightMouseButton);
    // Flips on the first frame of a gesture: four fingers held for 30 frames give one flip, not
    // 30.
    if (isGesture && !needShowDebugSwitch)
        needShowDebugGUI = !needShowDebugGUI;
    needShowDebugSwitch = isGesture;
    guiDebug->SetEnabled(needShowDebugGUI);
}
