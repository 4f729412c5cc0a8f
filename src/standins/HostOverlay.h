#pragma once

#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <deque>

namespace standins {

// The colours of the game's interface.
namespace Palette {

constexpr engine::Color INK = engine::Color32{0x33, 0x25, 0x4A}.ToColor();
constexpr engine::Color CREAM = engine::Color32{0xFF, 0xF6, 0xE0}.ToColor();
constexpr engine::Color SAND = engine::Color32{0xEC, 0xD3, 0xA4}.ToColor();
constexpr engine::Color GREEN = engine::Color32{0x6B, 0xCB, 0x3D}.ToColor();
constexpr engine::Color BLUE = engine::Color32{0x3F, 0xA9, 0xF5}.ToColor();
constexpr engine::Color RED = engine::Color32{0xF0, 0x54, 0x4F}.ToColor();
constexpr engine::Color GOLD = engine::Color32{0xFF, 0xD2, 0x3F}.ToColor();

} // namespace Palette

struct Dialog {
    struct Button {
        std::string label;
        engine::Color color;
        engine::Action<> onClick;
    };

    std::string title;
    std::string message;
    std::vector<Button> buttons; // from left to right; each closes the dialog
    bool isCancelable = false;   // by the back key
    // With a time, it shows a bar that fills, and then closes by itself.
    float seconds = 0;
    engine::Action<> onTimeUp;
};

// The host's dialogs and toasts, above the game and deaf to its input locks and its time scale. It also shows the
// machine's notices, such as a failed save.
class HostOverlay final : public engine::Component {
public:
    static HostOverlay& Instance();

    // Over any that is open, which is back when this one closes. Returns the number that Withdraw takes.
    int Show(Dialog dialog);
    // Closes a dialog without an answer; nothing when it has closed already.
    void Withdraw(int shown);
    // After those that are waiting, unless it is one of them. Toasts wait while a dialog is open, so that none covers
    // its buttons.
    void Toast(const std::string& text);

    // Null when there is none.
    const Dialog* VisibleDialog() const { return dialogs.empty() ? nullptr : &dialogs.back().dialog; }
    std::string VisibleToast() const { return toasts.empty() || !dialogs.empty() ? "" : toasts.front(); }

private:
    void Update() override;
    void OnImmediateGui() override;

    void AdvanceDialog();
    void AdvanceToast();
    void Close(engine::Action<> then);

    struct Shown {
        int number;
        Dialog dialog;
    };

    std::vector<Shown> dialogs;
    int shownCount = 0;
    std::deque<std::string> toasts;
    float dialogAge = 0; // real seconds, like the next
    float toastAge = 0;
    float dimming = 0; // 0 to 1; it lingers, so that one dialog can follow another without a flash
};

} // namespace standins
