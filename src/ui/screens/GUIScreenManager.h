#pragma once

#include "core/singletons/SingletonComponent.h"
#include "ui/screens/GUIScreen.h"

class SwitchPlane;

// A screen that waits for its turn.
struct GUIScreenInfo {
    GUIScreenType screenType = GUIScreenType::None;
    GUIControl::Callback onFinished;
    bool isNeedSwitchPlane = false;
};

// Creates the screens, stacks them in depth and switches between them.
class GUIScreenManager : public SingletonComponent<GUIScreenManager> {
public:
    using Callback = GUIControl::Callback;

    static void Describe(engine::Fields<GUIScreenManager>& fields);

    // From, to.
    static inline engine::Event<GUIScreenType, GUIScreenType> OnHideCurrentAndShowScreen;
    // True for every show, false for a hide behind the plane.
    static inline engine::Event<bool> OnSwitchPlaneShown;

    void ShowScreen(GUIScreenType screenType, Callback onFinished = {}, bool isNeedSwitchPlane = false);
    // The callback gets none when there is no such screen. One that is not destroyed is kept, switched off.
    void HideScreen(GUIScreenType screenType, Callback onFinished = {}, bool isNeedSwitchPlane = false,
                    bool isNeedDestroyScreen = false, bool isHideBeforeSwitchPlane = false);
    void HideCurrentScreen(Callback onFinished = {}, bool isNeedSwitchPlane = false, bool isNeedDestroyScreen = false,
                           bool isHideBeforeSwitchPlane = false);
    // Unless forced, a queued screen goes first; the one asked for is then queued or dropped.
    void HideCurrentAndShow(GUIScreenType screenType, Callback onFinished = {}, bool isNeedSwitchPlane = false,
                            bool isNeedDestroyScreen = false, bool isHideBeforeSwitchPlane = false,
                            bool isNeedToEnqueue = false, bool isForceShow = false);
    // Hides the current screen and shows the next of the queue, or else this one.
    void ShowQueued(GUIScreenType screenType, Callback onFinished = {}, bool isNeedSwitchPlane = false,
                    bool isNeedDestroyScreen = false, bool isHideBeforeSwitchPlane = false);

    // A type is queued once. The last one in is the first one out.
    void EnqueueScreenToShow(GUIScreenType screenType, Callback onFinished = {}, bool isNeedSwitchPlane = false);
    std::optional<GUIScreenInfo> DequeueScreenToShow();

    // A screen that has been created, shown or not.
    engine::Ref<GUIScreen> ScreenByType(GUIScreenType type) const;
    template <class T>
    engine::Ref<T> ScreenByType(GUIScreenType type) const {
        return ScreenByType(type).As<T>();
    }
    static engine::Ref<GUIScreen> ScreenFromListByType(const std::vector<engine::Ref<GUIScreen>>& list,
                                                       GUIScreenType type);
    engine::Ref<GUIScreen> ScreenTemplateByType(GUIScreenType type) const;
    GUIScreenType CurrentScreenType() const;

    engine::Ref<SwitchPlane> CachedSwitchPlane();
    void CreateAlwaysExistScreens();
    void CreateLoaderScreen();

protected:
    void Awake() override;
    void OnEnable() override;

private:
    void ShowNow(GUIScreenType screenType, Callback onFinished);
    engine::Routine ShowAtEndOfFrame(GUIScreenType screenType, Callback onFinished);
    void Show(const GUIScreenInfo& info) { ShowScreen(info.screenType, info.onFinished, info.isNeedSwitchPlane); }

    std::vector<engine::Ref<GUIScreen>> screensTemplates;
    std::vector<GUIScreenType> clearingHistoryScreens;
    std::vector<GUIScreenType> alwaysExistScreensTypes;
    engine::Ref<SwitchPlane> switchPlaneTemplate;
    engine::Ref<GUIScreen> loaderScreenTemplate;

    std::vector<engine::Ref<GUIScreen>> activeScreens; // the last is the current one
    std::vector<engine::Ref<GUIScreen>> alwaysExistScreens;
    std::vector<GUIScreenInfo> screensQueue;
    engine::Ref<SwitchPlane> cachedSwitchPlane;
};
