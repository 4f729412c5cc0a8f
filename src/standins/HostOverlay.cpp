/*
 * Draws modal dialogs and short toasts in immediate mode. Show stacks a dialog and returns its
 * number for Withdraw; only the newest one is drawn and aged, and toasts wait until no dialog is
 * left. Update moves the ages and the dimming and closes what has expired, while OnImmediateGui
 * draws from that state and handles button presses. Ages run on unscaled time, so slowing or
 * pausing the game does not hold them up.
 */
#include "standins/HostOverlay.h"

#include "engine/host/Application.h"
#include "engine/host/ImmediateGui.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/math/Easing.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

#include <algorithm>

using namespace engine;

namespace standins {
namespace {

using namespace Palette;

constexpr float POP_SECONDS = 0.22f;
constexpr float FADE_SECONDS = 0.2f;
constexpr float DIMMING = 0.6f;
constexpr float OUTLINE = 7;
constexpr float MARGIN = 80;
constexpr float GAP = 48;
constexpr float HEADER_HEIGHT = 136;
constexpr Vector2 BUTTON_SIZE{440, 140};
constexpr Vector2 BAR_SIZE{720, 56};
constexpr std::size_t LONG_MESSAGE = 160; // characters

constexpr GuiStyle Raised(Color color, float fontSize, float rounding) {
    return {.fontSize = fontSize,
            .fillColor = color,
            .isCentered = true,
            .rounding = rounding,
            .lipHeight = 14,
            .outlineWidth = OUTLINE,
            .outlineColor = INK};
}

Rect Centered(float top, Vector2 size) {
    return {(Screen::Size().x - size.x) / 2, top, size.x, size.y};
}

void DrawBar(float top, float fraction) {
    const Rect bar = Centered(top, BAR_SIZE);
    GuiStyle style{.fillColor = SAND, .rounding = bar.height / 2, .outlineWidth = OUTLINE, .outlineColor = INK};
    ImmediateGui::Box(bar, style);
    style.fillColor = GOLD;
    // The fill starts as wide as it is high, which leaves room for its rounded ends: 56 at
    // fraction 0, 388 at one half and 720 at 1.
    ImmediateGui::Box({bar.x, bar.y, Lerp(bar.height, bar.width, fraction), bar.height}, style);
}

const Dialog::Button* DrawButtons(float top, const std::vector<Dialog::Button>& buttons) {
    // There is one gap fewer than there are buttons: two take 2 * 488 - 48 = 928.
    const float rowWidth = static_cast<float>(buttons.size()) * (BUTTON_SIZE.x + GAP) - GAP;
    Rect area{Centered(top, {rowWidth, 0}).x, top, BUTTON_SIZE.x, BUTTON_SIZE.y};
    const Dialog::Button* pressed = nullptr;
    for (const Dialog::Button& button : buttons) {
        // The loop goes on after a press, so the remaining buttons are still drawn in that pass.
        if (ImmediateGui::Button(area, button.label, Raised(button.color, 72, 44)))
            pressed = &button;
        area.x += BUTTON_SIZE.x + GAP;
    }
    return pressed;
}

// Returns the button that was pressed, if any.
const Dialog::Button* DrawDialog(const Dialog& dialog, float age) {
    const bool isLong = dialog.message.size() > LONG_MESSAGE;
    const GuiStyle text{.fontSize = isLong ? 54.0f : 68.0f, .textColor = INK, .isCentered = !isLong};
    const float textWidth = isLong || dialog.buttons.size() > 2 ? 1600 : 1100;
    const float textHeight = ImmediateGui::TextHeight(dialog.message, textWidth, text);
    const float footerHeight = !dialog.buttons.empty() ? GAP + BUTTON_SIZE.y
                               : dialog.seconds > 0    ? GAP + BAR_SIZE.y
                                                       : 0;
    // Only the lower half of the header lies within the panel, so half its height is counted.
    const Vector2 size(textWidth + 2 * MARGIN, HEADER_HEIGHT / 2 + GAP + textHeight + footerHeight + MARGIN);

    // Low enough to leave the title picture's lettering in view. The header straddles the upper edge.
    const float height = Screen::Size().y;
    // On a screen 1080 high, a panel of 500 gets min(702 - 250, 1080 - 548) = 452. One of 900 gets
    // min(252, 132) = 132, where the second term keeps a gap below it.
    const Rect panel = Centered(std::min(height * 0.65f - size.y / 2, height - size.y - GAP), size);
    ImmediateGui::Box(panel, Raised(CREAM, 0, 64));
    const Rect header = Centered(panel.y - HEADER_HEIGHT / 2, {680, HEADER_HEIGHT});
    ImmediateGui::Box(header, Raised(BLUE, 0, 52));
    ImmediateGui::Label(header, dialog.title, Raised(BLUE, 92, 0));

    const float textTop = header.Max().y + GAP;
    ImmediateGui::Label(Centered(textTop, {textWidth, textHeight}), dialog.message, text);
    const float footerTop = textTop + textHeight + GAP;
    if (dialog.seconds > 0)
        DrawBar(footerTop, age / dialog.seconds);
    return DrawButtons(footerTop, dialog.buttons);
}

// Long enough to be read.
float ToastSeconds(const std::string& text) {
    // Up to 28 characters get the minimum of 2 seconds; 70 get 5.
    return std::max(2.0f, static_cast<float>(text.size()) / 14);
}

void DrawToast(const std::string& text, float age) {
    constexpr float MAX_WIDTH = 1600;
    constexpr Vector2 PADDING{56, 26};
    const GuiStyle style{.fontSize = 54,
                         .textColor = INK,
                         .fillColor = CREAM,
                         .isCentered = true,
                         .rounding = 48,
                         .outlineWidth = OUTLINE,
                         .outlineColor = INK};
    const Vector2 textSize = ImmediateGui::TextSize(text, MAX_WIDTH, style);
    const Vector2 size = textSize + PADDING * 2;
    // Rises over the first 0.22 seconds and falls over the last: a toast of 2 seconds is at one
    // half at ages 0.11 and 1.89. At 0 its top lies on the screen's lower edge, out of view.
    const float shown = Clamp01(std::min(age, ToastSeconds(text) - age) / POP_SECONDS);
    const Rect area = Centered(Screen::Size().y - (size.y + GAP) * Ease(Easing::Back, shown), size);
    ImmediateGui::Box(area, style);
    ImmediateGui::Label(Centered(area.y + PADDING.y, {MAX_WIDTH, textSize.y}), text,
                        {.fontSize = style.fontSize, .textColor = INK, .isCentered = true});
}

Ref<HostOverlay> instance;

} // namespace

HostOverlay& HostOverlay::Instance() {
    if (!instance)
        instance = SceneObject::Create("HostOverlay")->AddComponent<HostOverlay>();
    return *instance;
}

int HostOverlay::Show(Dialog dialog) {
    // Numbers grow with each call, so one kept from a closed dialog does not match a later one.
    dialogs.push_back({++shownCount, std::move(dialog)});
    dialogAge = 0;
    toastAge = 0; // one cut short is shown again in full
    return shownCount;
}

// A number whose dialog has already closed is ignored.
void HostOverlay::Withdraw(int shown) {
    const auto found = std::ranges::find(dialogs, shown, &Shown::number);
    if (found == dialogs.end())
        return;
    // The age belongs to the newest dialog alone. When that one goes, the dialog beneath starts
    // its timer and its pop afresh; removing a lower one leaves the age running. The check
    // precedes the erase, which invalidates the iterator.
    if (found == dialogs.end() - 1)
        dialogAge = 0;
    dialogs.erase(found);
}

void HostOverlay::Toast(const std::string& text) {
    // A text that is showing or still waiting is not queued twice.
    if (std::ranges::count(toasts, text) == 0)
        toasts.push_back(text);
}

void HostOverlay::Update() {
    for (const std::string& notice : Application::TakeNotices())
        Toast(notice);
    dimming = MoveTowards(dimming, dialogs.empty() ? 0 : 1, Time::UnscaledDeltaTime() / FADE_SECONDS);
    if (!dialogs.empty())
        AdvanceDialog();
    else if (!toasts.empty())
        AdvanceToast();
}

void HostOverlay::OnImmediateGui() {
    if (!dialogs.empty()) {
        // Stays in scope until the return, so the dialog is drawn within it. The unclamped lerp
        // lets the Back easing overshoot full size before it settles.
        const ImmediateGui::Modal modal(dimming * DIMMING,
                                        LerpUnclamped(0.6f, 1, Ease(Easing::Back, Clamp01(dialogAge / POP_SECONDS))));
        if (const Dialog::Button* pressed = DrawDialog(dialogs.back().dialog, dialogAge))
            Close(pressed->onClick);
        return;
    }
    if (dimming > 0)
        ImmediateGui::Dim(dimming * DIMMING);
    if (!toasts.empty())
        DrawToast(toasts.front(), toastAge);
}

void HostOverlay::AdvanceDialog() {
    const Dialog& dialog = dialogs.back().dialog;
    dialogAge += Time::UnscaledDeltaTime();
    // Zero seconds means no time limit. Expiry is tested first, so it wins over Escape in the same
    // frame. Close destroys the dialog that the reference points to, so nothing may read it
    // afterwards.
    if (dialog.seconds > 0 && dialogAge >= dialog.seconds)
        Close(dialog.onTimeUp);
    else if (dialog.isCancelable && Input::WasKeyReleased(Key::Escape))
        Close({});
}

void HostOverlay::AdvanceToast() {
    toastAge += Time::UnscaledDeltaTime();
    if (toastAge < ToastSeconds(toasts.front()))
        return;
    toasts.pop_front();
    toastAge = 0;
}

// Takes a copy: the callback may belong to the dialog that it closes.
void HostOverlay::Close(Action<> then) { // NOLINT(performance-unnecessary-value-param)
    // The dialog goes before the callback runs, since the callback may show another, and popping
    // afterwards would remove that new one instead.
    dialogs.pop_back();
    dialogAge = 0;
    then();
}

} // namespace standins
