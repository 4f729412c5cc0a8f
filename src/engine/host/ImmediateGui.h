#pragma once

#include "engine/math/Color.h"
#include "engine/math/Rect.h"

#include <span>
#include <string>

namespace engine {

class DrawList;

struct GuiStyle {
    float fontSize = 34;
    Color textColor;
    Color fillColor{0.23f, 0.25f, 0.36f, 0.92f}; // of a button or a box
    bool isCentered = false;                     // a label starts at its top-left corner otherwise
    float rounding = 18;
    float lipHeight = 0;    // a darker band along the bottom of a box, into which a pressed button sinks
    float outlineWidth = 0; // around boxes, and a little thinner around letters
    Color outlineColor = Color::Black();
};

// Plain controls for debug panels and the host's dialogs, declared anew in every Component::OnImmediateGui and drawn
// above everything. They read the mouse themselves, so no lock on the game's input stops them. Areas are in pixels
// of the virtual screen, from its top-left corner. Text wraps to its area.
class ImmediateGui {
public:
    // While one exists, controls go above all others, over a dimmed screen, and nothing below them can be touched.
    class Modal {
    public:
        // For its entrance: how far the screen is dimmed, and how large the controls are drawn about its middle.
        explicit Modal(float dimming = 1, float scale = 1);
        ~Modal();
        Modal(const Modal&) = delete;
        Modal& operator=(const Modal&) = delete;

    private:
        float scale;
        int firstVertex;
    };

    // Darkens the screen as a modal does, by 0 to 1.
    static void Dim(float amount);

    static void Label(const Rect& area, std::string_view text, const GuiStyle& style = {});
    static void Box(const Rect& area, const GuiStyle& style = {});
    // True in the frame in which a press on it is released on it.
    static bool Button(const Rect& area, std::string_view text, const GuiStyle& style = {});
    // True when it has just changed the value.
    static bool Toggle(const Rect& area, std::string_view text, bool& isOn, const GuiStyle& style = {});
    // A titled box of lines, which remembers how far it is scrolled.
    static void ScrollView(const Rect& area, std::string_view title, std::span<const std::string> lines,
                           const GuiStyle& style = {});
    static Vector2 TextSize(std::string_view text, float width, const GuiStyle& style = {});
    static float TextHeight(std::string_view text, float width, const GuiStyle& style = {});

    // While a modal is up, or from a press on a control to its release: the game should then ignore touches.
    static bool HoldsInput();
    // For tests and bots: the middle of the button or toggle that last showed this text, as a touch position.
    static std::optional<Vector2> FindControl(std::string_view text);

    // For the world, after the components have declared their controls, and for drawing.
    static void EndFrame();
    static void Draw(DrawList& list);
};

} // namespace engine
