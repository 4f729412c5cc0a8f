/*
 * Declares a component that holds both looks of a button and the values needed to return from one
 * to the other. The configured fields come in through Describe, while the initial ones are written
 * when a press starts and read when it ends. The layout interface can update the saved size in
 * between.
 */
#pragma once

#include "engine/scene/Component.h"
#include "ui/layout/ILayoutCellHandler.h"

class spxBaseSprite;

// Gives the button on its object a pressed picture, pushes its content in, and can make it blink.
class GUIButtonStateSwitcher : public engine::Component, public ILayoutCellHandler {
public:
    enum class ButtonState { Released, Pressed };

    static void Describe(engine::Fields<GUIButtonStateSwitcher>& fields);

    void RepositionForCell(const LayoutCellInfo& info) override;

    ButtonState CurrentState() const { return currentState; }
    const std::string& NormalSpriteName() const { return normalSpriteName; }
    const std::string& PressedSpriteName() const { return pressedSpriteName; }
    // Shows it at once.
    void SetNormalSpriteName(std::string name);
    void SetPressedSpriteName(std::string name) { pressedSpriteName = std::move(name); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void ShowSprite(const std::string& name);
    void PushIn();
    void PopOut();

    engine::Ref<spxBaseSprite> buttonSprite;
    std::string normalSpriteName;
    std::string pressedSpriteName;
    std::string blinkSpriteName;
    float blinkSpeed = 0.5f; // seconds between flips
    engine::Ref<engine::Transform> contentRoot;
    float pressedOffset = 0; // doubled on retina

    // The size to restore, from PushIn or from a later layout.
    engine::Vector2 initialDimensions;
    engine::Vector3 initialLocalPosition;
    // The y of contentRoot before the press.
    float initialY = 0;
    ButtonState currentState = ButtonState::Released;
    // Seconds since the last flip; a press doesn't reset it.
    float currentBlinkTime = 0;
};
