#pragma once

#include "core/singletons/SingletonComponent.h"
#include "engine/math/Curve.h"
#include "ui/popups/GUIPopup.h"

// Opens popups by kind: one at a time unless overlaid, the others waiting by weight.
class GUIPopupManager : public SingletonComponent<GUIPopupManager> {
public:
    struct GUIControlTweensSettings {
        engine::Curve tweensCurve = engine::Curve::Linear();
        float tweensDuration = 0.3f;

        static void Describe(engine::Fields<GUIControlTweensSettings>& fields);
    };

    static void Describe(engine::Fields<GUIPopupManager>& fields);

    // The callback gets the popup once it has shown. The heaviest request is opened first, and of equals the oldest.
    // A duplicate that is not allowed is dropped, and its callback never called.
    void ShowPopup(GUIPopupType popupType, GUIControl::Callback onFinished = {}, bool isOverlayedPopup = false,
                   bool isDuplicationAllowed = true, int queueWeight = 0);

    bool IsAnyPopupShowing() const { return !activePopups.empty(); }
    int CountPopupsInQueue() const { return static_cast<int>(popupsQueue.size()); }
    bool IsPopupActive(GUIPopupType popupType) const { return static_cast<bool>(PopupByType(popupType)); }
    // In the order they were opened.
    const std::vector<engine::Ref<GUIPopup>>& ActivePopups() const { return activePopups; }
    engine::Ref<GUIPopup> PopupByType(GUIPopupType type) const;
    template <class T>
    engine::Ref<T> PopupByType(GUIPopupType type) const {
        return PopupByType(type).As<T>();
    }
    engine::Ref<GUIPopup> PopupTemplateByType(GUIPopupType type) const;

    void ShowDebugPopup();
    void HideDebugPopup();

protected:
    void OnEnable() override;

private:
    struct GUIPopupInfo {
        GUIPopupType popupType;
        GUIControl::Callback onShowCallback;
        int weight;
    };

    void Open(const GUIPopupInfo& request);
    void GUIPopup_OnHide(engine::Ref<GUIPopup> popup);

    std::vector<engine::Ref<GUIPopup>> popupsTemplates;
    GUIControlTweensSettings popupsControlSettings;
    std::vector<GUIPopupType> popupsWithoutControlSettings;
    GUIPopupType debugPopupType = GUIPopupType::None;
    std::string debugShowButton = "ShowDebugPopup";
    std::string debugHideButton = "HideDebugPopup";

    std::vector<GUIPopupInfo> popupsQueue;
    std::vector<engine::Ref<GUIPopup>> activePopups;
};
