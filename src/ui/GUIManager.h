#pragma once

#include "core/singletons/SingletonComponent.h"

namespace engine {
class Camera;
}

// Holds the interface's camera, whose origin is the middle of the screen, and the lock on its input.
class GUIManager : public SingletonComponent<GUIManager> {
public:
    static void Describe(engine::Fields<GUIManager>& fields);

    // Input returns when every sender has enabled it again or is destroyed. A sender's locks are not counted.
    static void InputDisable(engine::Ref<engine::Component> sender);
    static void InputEnable(engine::Ref<engine::Component> sender);
    static bool IsInputLocked();

    // What interface sizes written for a small screen are multiplied by.
    static float GUIMultiplier();

    static engine::Vector3 ScreenToWorldPoint(engine::Vector3 screenPosition);
    static engine::Vector3 WorldToScreenPoint(engine::Vector3 worldPosition);

    const std::vector<engine::Ref<engine::Component>>& InputLockHolders() const { return disablesInput; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void ApplyLock();
    void CustomGUI_OnDebugGUI();

    engine::Ref<engine::Camera> guiCamera;

    float defaultGUICameraZoom = -1;
    std::vector<engine::Ref<engine::Component>> disablesInput;
    bool isNeedShowDisableStack = false;
};
