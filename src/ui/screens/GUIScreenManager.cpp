/*
 * Shows and hides full screens, with or without a plane that covers the change. Screens are copied
 * from templates into activeScreens, whose last entry is the current one; those that always exist
 * have a list of their own. ShowScreen leads to ShowNow, directly or once the plane has closed and
 * the frame has ended. HideCurrentAndShow and ShowQueued chain a hide and a show through the
 * hide's callback, and may take a waiting request from screensQueue instead of the one they were
 * given.
 */
#include "ui/screens/GUIScreenManager.h"

#include "core/shell/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/GUIManager.h"
#include "ui/screens/SwitchPlane.h"

#include <algorithm>

using namespace engine;

namespace {

// A smaller z is in front.
constexpr float SCREENS_MAX_Z_POSITION = 500;
constexpr float SCREENS_Z_POSITION_DIFFERENCE = 150;
constexpr float ALWAYS_EXIST_SCREENS_MAX_Z_POSITION = 150;
constexpr float ALWAYS_EXIST_SCREENS_Z_POSITION_DIFFERENCE = 50;
constexpr float SWITCH_PLANE_Z_POSITION = -450;

void Place(const Component& component, float z) {
    component.GetTransform()->SetLocalPosition({0, 0, z});
}

} // namespace

void GUIScreenManager::Describe(Fields<GUIScreenManager>& fields) {
    fields.Add("screensTemplates", &GUIScreenManager::screensTemplates);
    fields.Add("clearingHistoryScreens", &GUIScreenManager::clearingHistoryScreens);
    fields.Add("alwaysExistScreensTypes", &GUIScreenManager::alwaysExistScreensTypes);
    fields.Add("switchPlaneTemplate", &GUIScreenManager::switchPlaneTemplate).Required();
    fields.Add("loaderScreenTemplate", &GUIScreenManager::loaderScreenTemplate);
}

void GUIScreenManager::Awake() {
    SingletonComponent::Awake();
    CreateLoaderScreen();
}

void GUIScreenManager::OnEnable() {
    Listen(GameManager::OnLoadFinished, &GUIScreenManager::CreateAlwaysExistScreens);
}

void GUIScreenManager::ShowScreen(GUIScreenType screenType, Callback onFinished, bool isNeedSwitchPlane) {
    OnSwitchPlaneShown.Raise(true);
    if (!isNeedSwitchPlane)
        return ShowNow(screenType, std::move(onFinished));
    CachedSwitchPlane()->ShowSwitchPlane({this, [=, this, onFinished = std::move(onFinished)] {
                                              StartRoutine(ShowAtEndOfFrame(screenType, onFinished));
                                          }});
}

Routine GUIScreenManager::ShowAtEndOfFrame(GUIScreenType screenType, Callback onFinished) {
    co_await Wait::EndOfFrame();
    ShowNow(screenType, onFinished);
}

void GUIScreenManager::ShowNow(GUIScreenType screenType, Callback onFinished) {
    // A screen that was hidden but not destroyed is still in the list and is used again.
    Ref<GUIScreen> screen = ScreenFromListByType(activeScreens, screenType);
    if (!screen) {
        const Ref<GUIScreen> screenTemplate = ScreenTemplateByType(screenType);
        if (!screenTemplate)
            return;
        screen = Instantiate(screenTemplate, GetTransform());
        // Only a new copy takes this lock. The wrapped callback releases it before the caller's
        // own runs.
        GUIManager::InputDisable(this);
        onFinished = {this, [this, onFinished](Ref<GUIControl> control) {
                          GUIManager::InputEnable(this);
                          onFinished(control);
                      }};
    }
    screen->Owner()->SetActive(true);

    // Taking the screen out first keeps it from being listed twice, moves it to the end as the
    // current one, and spares it the clearing below. Dead references go too, so the owners
    // destroyed there still exist.
    std::erase_if(activeScreens, [&](Ref<GUIScreen> other) { return !other || other == screen; });
    if (std::ranges::count(clearingHistoryScreens, screenType) > 0)
        for (const Ref<GUIScreen>& other : std::exchange(activeScreens, {}))
            Destroy(other->Owner());
    activeScreens.push_back(screen);

    // Counted with the screen already in the list: the first stands at 350, the second at 200.
    Place(*screen, SCREENS_MAX_Z_POSITION - SCREENS_Z_POSITION_DIFFERENCE * activeScreens.size());
    screen->Show(onFinished);
}

// Three paths lead to finish: hide alone; plane, then hide; or, with isHideBeforeSwitchPlane,
// hide, then plane. The callbacks copy what they use, since they may run after this method has
// returned.
void GUIScreenManager::HideScreen(GUIScreenType screenType, Callback onFinished, bool isNeedSwitchPlane,
                                  bool isNeedDestroyScreen, bool isHideBeforeSwitchPlane) {
    if (isNeedSwitchPlane)
        OnSwitchPlaneShown.Raise(false);
    const auto coverIf = [this](bool isNeeded, const Action<>& next) {
        isNeeded ? CachedSwitchPlane()->ShowSwitchPlane(next) : next();
    };

    const Ref<GUIScreen> screen = ScreenFromListByType(activeScreens, screenType);
    // Nothing to hide is no error: the caller still gets its callback, with null, after the plane
    // if one was asked for.
    if (!screen)
        return coverIf(isNeedSwitchPlane, [onFinished = std::move(onFinished)] { onFinished(nullptr); });

    // Removed before the animation, so the entry before it already counts as current. A screen
    // that is kept stays in the list, merely inactive, for ShowNow to find.
    if (isNeedDestroyScreen)
        std::erase(activeScreens, screen);
    GUIManager::InputDisable(this);

    // The screen may have been cleared away while the plane was closing.
    const Action<> finish(this, [=, this, onFinished = std::move(onFinished)] {
        GUIManager::InputEnable(this);
        if (screen)
            isNeedDestroyScreen ? Destroy(screen->Owner()) : screen->Owner()->SetActive(false);
        onFinished(screen);
    });
    const Callback afterHide(this,
                             [=](Ref<GUIControl>) { coverIf(isNeedSwitchPlane && isHideBeforeSwitchPlane, finish); });
    coverIf(isNeedSwitchPlane && !isHideBeforeSwitchPlane, [=] { screen ? screen->Hide(afterHide) : finish(); });
}

void GUIScreenManager::HideCurrentScreen(Callback onFinished, bool isNeedSwitchPlane, bool isNeedDestroyScreen,
                                         bool isHideBeforeSwitchPlane) {
    // No plane is shown on this path, whatever was asked for.
    if (activeScreens.empty())
        return onFinished(nullptr);
    HideScreen(CurrentScreenType(), std::move(onFinished), isNeedSwitchPlane, isNeedDestroyScreen,
               isHideBeforeSwitchPlane);
}

void GUIScreenManager::HideCurrentAndShow(GUIScreenType screenType, Callback onFinished, bool isNeedSwitchPlane,
                                          bool isNeedDestroyScreen, bool isHideBeforeSwitchPlane, bool isNeedToEnqueue,
                                          bool isForceShow) {
    // Raised before the hiding, while the old screen is still the current one.
    OnHideCurrentAndShowScreen.Raise(CurrentScreenType(), screenType);
    const auto showNext = [=, this, onFinished = std::move(onFinished)](Ref<GUIControl>) {
        // The queue is read only after the hiding, so requests made meanwhile count. A queued
        // screen goes before the requested one, which joins the queue if isNeedToEnqueue and is
        // dropped otherwise. It is added after the dequeueing, or it could be handed straight
        // back.
        const std::optional<GUIScreenInfo> queued = isForceShow ? std::nullopt : DequeueScreenToShow();
        if (queued && isNeedToEnqueue)
            EnqueueScreenToShow(screenType, onFinished);
        Show(queued.value_or(GUIScreenInfo{screenType, onFinished}));
    };
    HideCurrentScreen({this, showNext}, isNeedSwitchPlane, isNeedDestroyScreen, isHideBeforeSwitchPlane);
}

void GUIScreenManager::ShowQueued(GUIScreenType screenType, Callback onFinished, bool isNeedSwitchPlane,
                                  bool isNeedDestroyScreen, bool isHideBeforeSwitchPlane) {
    // Unlike HideCurrentAndShow, this picks the screen before the hiding begins. If one was
    // queued, the requested kind and its callback are dropped.
    const GUIScreenInfo next = DequeueScreenToShow().value_or(GUIScreenInfo{screenType, std::move(onFinished)});
    HideCurrentScreen({this, [this, next](Ref<GUIControl>) { Show(next); }}, isNeedSwitchPlane, isNeedDestroyScreen,
                      isHideBeforeSwitchPlane);
}

void GUIScreenManager::EnqueueScreenToShow(GUIScreenType screenType, Callback onFinished, bool isNeedSwitchPlane) {
    // A kind waits at most once; a second request for it is ignored along with its callback.
    if (std::ranges::count(screensQueue, screenType, &GUIScreenInfo::screenType) == 0)
        screensQueue.push_back({screenType, std::move(onFinished), isNeedSwitchPlane});
}

std::optional<GUIScreenInfo> GUIScreenManager::DequeueScreenToShow() {
    if (screensQueue.empty())
        return std::nullopt;
    // The newest request comes out first: of a menu queued before a game, the game is returned.
    GUIScreenInfo last = std::move(screensQueue.back());
    screensQueue.pop_back();
    return last;
}

Ref<GUIScreen> GUIScreenManager::ScreenByType(GUIScreenType type) const {
    const Ref<GUIScreen> active = ScreenFromListByType(activeScreens, type);
    return active ? active : ScreenFromListByType(alwaysExistScreens, type);
}

Ref<GUIScreen> GUIScreenManager::ScreenFromListByType(const std::vector<Ref<GUIScreen>>& list, GUIScreenType type) {
    for (const Ref<GUIScreen>& screen : list)
        if (screen && screen->ScreenType() == type)
            return screen;
    return {};
}

Ref<GUIScreen> GUIScreenManager::ScreenTemplateByType(GUIScreenType type) const {
    const Ref<GUIScreen> screenTemplate = ScreenFromListByType(screensTemplates, type);
    if (!screenTemplate)
        LogError("No template for the screen " + EnumName(type));
    return screenTemplate;
}

// None when the list is empty or its last screen has been destroyed. Screens that always exist do
// not count.
GUIScreenType GUIScreenManager::CurrentScreenType() const {
    return activeScreens.empty() || !activeScreens.back() ? GUIScreenType::None : activeScreens.back()->ScreenType();
}

Ref<SwitchPlane> GUIScreenManager::CachedSwitchPlane() {
    // Made on first use and kept for later switches.
    if (!cachedSwitchPlane) {
        cachedSwitchPlane = Instantiate(switchPlaneTemplate, GetTransform());
        Place(*cachedSwitchPlane, SWITCH_PLANE_Z_POSITION);
    }
    return cachedSwitchPlane;
}

void GUIScreenManager::CreateAlwaysExistScreens() {
    for (const GUIScreenType type : alwaysExistScreensTypes) {
        const Ref<GUIScreen> screenTemplate = ScreenTemplateByType(type);
        if (!screenTemplate)
            continue;
        const Ref<GUIScreen> screen = Instantiate(screenTemplate, GetTransform());
        // Listed before it is placed, so the depths run 100, 50, 0. A type without a template is
        // skipped and uses up no step.
        alwaysExistScreens.push_back(screen);
        Place(*screen, ALWAYS_EXIST_SCREENS_MAX_Z_POSITION -
                           ALWAYS_EXIST_SCREENS_Z_POSITION_DIFFERENCE * alwaysExistScreens.size());
        screen->ShowImmediately();
    }
}

// The loader joins neither list, so ScreenByType does not find it; it destroys itself when done.
void GUIScreenManager::CreateLoaderScreen() {
    if (loaderScreenTemplate)
        Instantiate(loaderScreenTemplate, GetTransform())->ShowImmediately();
}
