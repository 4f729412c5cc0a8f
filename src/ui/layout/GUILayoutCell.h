#pragma once

#include "engine/scene/Component.h"
#include "ui/layout/ILayoutCellHandler.h"

// Its size value is in pixels, a weight, or a share of the layouter's span.
ENGINE_ENUM(GUILayoutCellType, FixedSize = 0, Flexible = 1, RelativeFixedSize = 2);

// One slice of the layouter on its parent. It moves to the slice's middle and hands the slice to its handlers.
class GUILayoutCell : public engine::Component {
public:
    static void Describe(engine::Fields<GUILayoutCell>& fields);

    GUILayoutCellType CellType() const { return type; }
    void SetCellType(GUILayoutCellType newType) { type = newType; }
    float SizeValue() const { return sizeValue; }
    // A fixed size is doubled on retina.
    void SetSizeValue(float value);
    // Never doubled.
    void SetFixedSizeValue(float value);
    virtual void MultiplyRetinaSize();

    // Objects may be added; they are fitted by the next layout.
    std::vector<engine::Ref<engine::SceneObject>>& LayoutHandlerObjects() { return layoutHandlerObjects; }
    void ResetLayoutHandlers();

    void Reposition(GUILayouterType layouterType, const engine::Rect& rect);
    const engine::Rect& ReceivedRect() const { return receivedRect; }
    GUILayouterType ReceivedType() const { return receivedType; }
    AnchorType CellContentAnchor() const { return cellContentAnchor; }
    const std::string& CachedName();

protected:
    void Awake() override;

private:
    void InitHandlerObjects();

    GUILayoutCellType type = GUILayoutCellType::FixedSize;
    float sizeValue = 0;
    std::vector<engine::Ref<engine::SceneObject>> layoutHandlerObjects;
    AnchorType cellContentAnchor = AnchorType::Center;
    bool isSizeMultiplied = false; // a field, so that the copy of a live cell is not doubled again

    engine::Rect receivedRect;
    GUILayouterType receivedType = GUILayouterType::Horizontal;
    std::vector<engine::Ref<ILayoutCellHandler>> layoutHandlers;
    std::vector<engine::Ref<engine::SceneObject>> gatheredObjects; // those the handlers were taken from
    std::string cachedName;
};

// A cell that grows on a screen with a notch.
class GUIIPhoneXCell : public GUILayoutCell {
public:
    static void Describe(engine::Fields<GUIIPhoneXCell>& fields);

protected:
    void Awake() override;

private:
    float iPhoneXAdditionalSize = 0;
};
