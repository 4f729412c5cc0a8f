/*
 * Keeps one cell's size and passes the slice it is given on to its handlers. Sizes are scaled for
 * retina once, either by a setter or in Awake, with a flag to tell whether that is done.
 * Reposition stores the slice, moves the cell and then calls the handlers, which are gathered
 * again whenever the list of objects has changed.
 */
#include "ui/layout/GUILayoutCell.h"

#include "core/utility/CommonUtility.h"
#include "engine/scene/SceneObject.h"
#include "ui/sizing/spxSystem.h"

#include <algorithm>

using namespace engine;

void GUILayoutCell::Describe(Fields<GUILayoutCell>& fields) {
    fields.Add("type", &GUILayoutCell::type);
    fields.Add("sizeValue", &GUILayoutCell::sizeValue);
    fields.Add("layoutHandlerObjects", &GUILayoutCell::layoutHandlerObjects);
    fields.Add("cellContentAnchor", &GUILayoutCell::cellContentAnchor);
    fields.Add("isSizeMultiplied", &GUILayoutCell::isSizeMultiplied);
}

void GUILayoutCell::Awake() {
    InitHandlerObjects();
    if (!isSizeMultiplied)
        MultiplyRetinaSize();
}

// Scales at once, so SizeValue returns 80 after 40 is set at factor 2. Passing that 80 back in
// would scale it again.
void GUILayoutCell::SetSizeValue(float value) {
    sizeValue = value;
    MultiplyRetinaSize();
}

void GUILayoutCell::SetFixedSizeValue(float value) {
    sizeValue = value;
    isSizeMultiplied = true;
}

void GUILayoutCell::MultiplyRetinaSize() {
    // Weights and shares do not depend on pixel density, so they are only marked as done.
    if (type == GUILayoutCellType::FixedSize)
        sizeValue *= spxSystem::RetinaFactor();
    isSizeMultiplied = true;
}

// Taken before the warning suffix is added to the object's name, so that repeated gathering does
// not pile up suffixes.
const std::string& GUILayoutCell::CachedName() {
    if (cachedName.empty())
        cachedName = Name();
    return cachedName;
}

// With the snapshot emptied too, the next Reposition sees a difference and gathers again. This is
// also how a handler added to an already listed object gets noticed.
void GUILayoutCell::ResetLayoutHandlers() {
    layoutHandlers.clear();
    gatheredObjects.clear();
}

void GUILayoutCell::InitHandlerObjects() {
    layoutHandlers.clear();
    gatheredObjects = layoutHandlerObjects;
    for (const Ref<SceneObject>& object : layoutHandlerObjects) {
        const auto handlers = object ? object->GetComponents<ILayoutCellHandler>() : decltype(layoutHandlers)();
        if (handlers.empty()) {
            Owner()->SetName(CachedName() + "(NOT_FOUND_HANDLERS)");
            LogWarning("No handlers found in the references of the cell " + CachedName());
        }
        // An object listed twice still has its handlers called once per layout.
        for (const Ref<ILayoutCellHandler>& handler : handlers)
            if (std::ranges::count(layoutHandlers, handler) == 0)
                layoutHandlers.push_back(handler);
    }
}

void GUILayoutCell::Reposition(GUILayouterType layouterType, const Rect& rect) {
    receivedRect = rect;
    receivedType = layouterType;
    const Vector3 position = GetTransform()->LocalPosition();
    // Only the coordinate along the layout changes: a horizontal slice from 100 to 150 puts x at
    // 125 and leaves y alone.
    GetTransform()->SetLocalPosition(layouterType == GUILayouterType::Vertical ? position.WithY(rect.Center().y)
                                                                               : position.WithX(rect.Center().x));
    if (gatheredObjects != layoutHandlerObjects)
        InitHandlerObjects();
    for (std::size_t i = 0; i < layoutHandlers.size(); ++i) // a handler may change the list
        if (const Ref<ILayoutCellHandler> handler = layoutHandlers[i])
            handler->RepositionForCell({receivedType, cellContentAnchor, receivedRect});
}

void GUIIPhoneXCell::Describe(Fields<GUIIPhoneXCell>& fields) {
    fields.Base<GUILayoutCell>();
    fields.Add("iPhoneXAdditionalSize", &GUIIPhoneXCell::iPhoneXAdditionalSize);
}

void GUIIPhoneXCell::Awake() {
    // Has to precede the base Awake, while the size is still unscaled: 50 + 30 is stored as 160 at
    // factor 2, and the flag keeps the base from scaling it again.
    if (CommonUtility::IsIPhoneX())
        SetSizeValue(SizeValue() + iPhoneXAdditionalSize);
    GUILayoutCell::Awake();
}
