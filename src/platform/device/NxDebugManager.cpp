/*
 * Draws a debug overlay in immediate mode, so each pass both draws the buttons and acts on their
 * presses. OnEnable hooks the drawing to CustomGUI's debug event, and isNeedToShow decides whether
 * anything beyond the toggle appears.
 */
#include "platform/device/NxDebugManager.h"

#include "engine/host/Application.h"
#include "engine/host/ImmediateGui.h"
#include "engine/host/Screen.h"
#include "engine/time/Time.h"
#include "platform/ads/NxIronSourceManager.h"
#include "platform/ads/NxTapdaqManager.h"
#include "ui/CustomGUI.h"
#include "ui/sizing/ScreenDimensions.h"

#include <algorithm>
#include <fmt/core.h>

using namespace engine;

namespace {

constexpr GuiStyle LABELS_STYLE{.fontSize = 30, .textColor = {1, 0, 1, 1}};
constexpr Rect FPS_RECT{70, 30, 600, 30};
constexpr Rect USED_MEMORY_RECT{70, 60, 600, 30};
constexpr Rect BUNDLE_VERSION_RECT{70, 120, 600, 30};

constexpr std::pair<const char*, void (*)()> BUTTONS[] = {
    {"SV", &NxIronSourceManager::ShowVideo},
    {"SI", &NxIronSourceManager::ShowInterstitial},
    {"TI", &NxTapdaqManager::ShowInterstitial},
};

// They run along the bottom of the screen.
Rect ButtonArea(int place) {
    // The size follows the short side: a 1280 by 720 screen gives 56.25, which puts place 2 at x =
    // 112.5.
    const float buttonSize =
        static_cast<float>(std::min(ScreenDimensions::Width(), ScreenDimensions::Height())) / 12.8f;
    return {static_cast<float>(place) * buttonSize, Screen::Size().y - buttonSize, buttonSize, buttonSize};
}

void DrawLabels() {
    // Unscaled time keeps the figure right when game time is slowed or paused; a frame of 0.02
    // seconds reads as 50 FPS.
    ImmediateGui::Label(FPS_RECT, fmt::format("{:.0f} FPS", 1 / Time::UnscaledDeltaTime()), LABELS_STYLE);
    // The shift divides by 1048576, so 52428800 prints as 50.
    ImmediateGui::Label(USED_MEMORY_RECT, fmt::format("{} MB USED / 0 MB FREE", Application::ReservedMemory() >> 20),
                        LABELS_STYLE);
    ImmediateGui::Label(BUNDLE_VERSION_RECT, Application::Version() + "(0)", LABELS_STYLE);
}

} // namespace

void NxDebugManager::Describe(Fields<NxDebugManager>& fields) {
    fields.Add("isNeedToShow", &NxDebugManager::isNeedToShow);
}

void NxDebugManager::OnEnable() {
    Listen(CustomGUI::OnDebugGUI(), &NxDebugManager::CustomGUI_OnDebugGUI);
}

void NxDebugManager::CustomGUI_OnDebugGUI() {
    int place = 0;
    // The toggle comes before the check, or the overlay could not be turned on again once hidden.
    if (ImmediateGui::Button(ButtonArea(place), "ON/OFF", {.fontSize = 28}))
        isNeedToShow = !isNeedToShow;
    if (!isNeedToShow)
        return;
    DrawLabels();
    // The place goes up before use, since the toggle holds place 0; these take 1, 2 and 3.
    for (const auto& [label, operation] : BUTTONS)
        if (ImmediateGui::Button(ButtonArea(++place), label))
            operation();
}
