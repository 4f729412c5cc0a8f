/*
 * Swaps a button's sprite and shifts its geometry between a released and a pressed look. OnEnable
 * ties PushIn and PopOut to the item's down and release events. PushIn saves the size and
 * positions that PopOut writes back, so the two must strictly alternate, which currentState
 * ensures. Update flips between the normal and the blink sprite while the button isn't pressed.
 */
#include "ui/input/GUIButtonStateSwitcher.h"

#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"
#include "ui/input/spxUIItem.h"
#include "ui/sizing/spxSystem.h"
#include "ui/sprites/spxSlicedSprite.h"

#include <cmath>

using namespace engine;

void GUIButtonStateSwitcher::Describe(Fields<GUIButtonStateSwitcher>& fields) {
    fields.Add("buttonSprite", &GUIButtonStateSwitcher::buttonSprite).Required();
    fields.Add("normalSpriteName", &GUIButtonStateSwitcher::normalSpriteName);
    fields.Add("pressedSpriteName", &GUIButtonStateSwitcher::pressedSpriteName);
    fields.Add("blinkSpriteName", &GUIButtonStateSwitcher::blinkSpriteName);
    fields.Add("blinkSpeed", &GUIButtonStateSwitcher::blinkSpeed);
    fields.Add("contentRoot", &GUIButtonStateSwitcher::contentRoot);
    fields.Add("pressedOffset", &GUIButtonStateSwitcher::pressedOffset);
}

void GUIButtonStateSwitcher::Awake() {
    // Scaled once here, so PushIn can use the offset without the factor.
    pressedOffset *= spxSystem::RetinaFactor();
}

void GUIButtonStateSwitcher::OnEnable() {
    const Ref<spxUIItem> item = GetComponent<spxUIItem>();
    Listen(item->OnDown, &GUIButtonStateSwitcher::PushIn);
    Listen(item->OnRelease, &GUIButtonStateSwitcher::PopOut);
    ShowSprite(normalSpriteName);
}

void GUIButtonStateSwitcher::OnDisable() {
    // Disabling during a press would otherwise leave the button shifted; when it is already
    // released, PopOut does nothing.
    if (buttonSprite)
        PopOut();
}

void GUIButtonStateSwitcher::Update() {
    // Time also runs on during a press, so a flip can follow straight after the release.
    if (currentBlinkTime < blinkSpeed || currentState == ButtonState::Pressed || blinkSpriteName.empty()) {
        currentBlinkTime += Time::DeltaTime();
        return;
    }
    const SpriteDefinition* shown = buttonSprite->CurrentSprite();
    ShowSprite(shown && shown->name == blinkSpriteName ? normalSpriteName : blinkSpriteName);
    currentBlinkTime = 0;
}

void GUIButtonStateSwitcher::RepositionForCell(const LayoutCellInfo&) {
    // A layout that resizes the button during a press thus sets the size that PopOut restores.
    if (const Ref<spxSlicedSprite> sliced = buttonSprite.As<spxSlicedSprite>())
        initialDimensions = sliced->Dimensions();
}

void GUIButtonStateSwitcher::SetNormalSpriteName(std::string name) {
    normalSpriteName = std::move(name);
    ShowSprite(normalSpriteName);
}

void GUIButtonStateSwitcher::ShowSprite(const std::string& name) {
    if (!name.empty())
        buttonSprite->SetSprite(name);
}

void GUIButtonStateSwitcher::PushIn() {
    // A second press would save the already shifted values as the originals.
    if (std::exchange(currentState, ButtonState::Pressed) == ButtonState::Pressed)
        return;
    ShowSprite(pressedSpriteName);

    float contentMove = pressedOffset;
    if (const Ref<spxSlicedSprite> sliced = buttonSprite.As<spxSlicedSprite>()) {
        // An offset of -10 shortens the sprite by 10, moves it by -5 and moves the content by -5 +
        // -3 = -8, since floor rounds down.
        const float half = std::floor(pressedOffset * 0.5f);
        contentMove = half + std::floor(pressedOffset * 0.25f);
        initialDimensions = sliced->Dimensions();
        initialLocalPosition = sliced->GetTransform()->LocalPosition();
        sliced->SetDimensions(initialDimensions + Vector2(0, pressedOffset));
        sliced->GetTransform()->SetLocalPosition(initialLocalPosition + Vector2(0, half));
    }
    if (contentRoot) {
        initialY = contentRoot->LocalPosition().y;
        contentRoot->SetLocalPosition(contentRoot->LocalPosition().WithY(initialY + contentMove));
    }
}

void GUIButtonStateSwitcher::PopOut() {
    if (std::exchange(currentState, ButtonState::Released) == ButtonState::Released)
        return;
    ShowSprite(normalSpriteName);
    // Only y goes back, so a change to x or z made during the press stays.
    if (contentRoot)
        contentRoot->SetLocalPosition(contentRoot->LocalPosition().WithY(initialY));
    if (const Ref<spxSlicedSprite> sliced = buttonSprite.As<spxSlicedSprite>()) {
        sliced->SetDimensions(initialDimensions);
        sliced->GetTransform()->SetLocalPosition(initialLocalPosition);
    }
}
