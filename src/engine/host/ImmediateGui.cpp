/*
 * Offers simple controls through Dear ImGui: invisible items detect the presses, while what is
 * seen is painted by hand. The first control or measurement in a frame opens the GUI frame,
 * EndFrame closes it, and Draw then turns the finished picture into triangles for the game's draw
 * list. Each world has its own context, which also remembers the controls' areas, so that
 * HoldsInput can answer before the next frame declares them again. ImGui counts y from the top and
 * the game from the bottom, so points are flipped wherever they cross.
 */
#include "engine/host/ImmediateGui.h"

#include "engine/base/Files.h"
#include "engine/base/WorldLocal.h"
#include "engine/host/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/DrawList.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <bit>
#include <cfloat>
#include <imgui.h>
#include <utility>

namespace engine {
namespace {

constexpr std::string_view FONT_FILE = "/host/Dialog.otf";
// Glyphs are baked once at this size and scaled to the others: text of size 34 is drawn at 34 /
// 72.
constexpr float BAKED_FONT_SIZE = 72;
constexpr int OUTLINE_STEPS = 16;
constexpr Color LIP_SHADE{0.8f, 0.76f, 0.72f, 1};
constexpr float PADDING = 8;
constexpr Color DIMMING{0.08f, 0.05f, 0.14f, 0.65f};
constexpr ImGuiWindowFlags LAYER_FLAGS = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoScrollWithMouse |
                                         ImGuiWindowFlags_NoNav;

ImVec2 ToGui(Vector2 point) {
    return {point.x, point.y};
}

// Relies on Color32 having the byte order of ImGui's packed colours; AddCommand casts them back
// the same way.
ImU32 ToGui(Color color) {
    return std::bit_cast<ImU32>(Color32::From(color));
}

// Between the controls' coordinates and the touches'.
Vector2 Flipped(Vector2 point) {
    // Its own inverse: on a screen 1000 high, y 200 becomes 800, and 800 becomes 200.
    return {point.x, Screen::Size().y - point.y};
}

// Dear ImGui's state. It is only made when a control is first declared, which most runs of the game never do.
class Context {
public:
    struct Control {
        Rect area;
        std::string text;
    };

    Context();
    ~Context() { ImGui::DestroyContext(context); }
    Context(const Context&) = delete;
    Context& operator=(const Context&) = delete;

    void BeginFrame();
    void EndFrame();
    // Places the next item, and keeps presses on it from the game.
    void Claim(const Rect& area, std::string_view text);
    bool HoldsInput() const;
    void Draw(DrawList& list);

    // These two outlive EndFrame when the frame had controls, and are cleared when the next one
    // opens or a frame passes without any.
    std::vector<Control> controls;
    bool hasModal = false;

private:
    void LoadFont();

    ImGuiContext* context = ImGui::CreateContext();
    // The atlas reads the font from these bytes without owning them, so they must stay unchanged
    // until the destructor has destroyed the context.
    std::string fontBytes;
    Material material;
    // True from the first control of a frame to EndFrame.
    bool isOpen = false;
    // Whether the frame that ended last had controls, and so left something to draw.
    bool hasPicture = false;
    // Carries a press that began on a control, or under a modal, through to its release.
    bool isHeld = false;
};

WorldLocal<std::optional<Context>> current;

// Needs a matching ImGui::End: Context::EndFrame gives it for the controls, and the Modal's
// destructor for its own layer.
void BeginLayer(const char* name, ImGuiWindowFlags flags) {
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ToGui(Screen::Size()));
    ImGui::Begin(name, nullptr, LAYER_FLAGS | flags);
}

Context::Context() {
    ImGuiIO& io = ImGui::GetIO();
    // Without a file name ImGui does not store window settings on disk.
    io.IniFilename = nullptr;
    io.DisplaySize = ToGui(Screen::Size());
    io.DeltaTime = World::TICK;
    ImGuiStyle& style = ImGui::GetStyle();
    style.WindowPadding = {0, 0};
    style.WindowBorderSize = 0;
    style.ScrollbarSize = 48;
    LoadFont();
}

void Context::LoadFont() {
    ImFontAtlas& fonts = *ImGui::GetIO().Fonts;
    fontBytes = ReadFile(World::Current().Settings().contentFolder + std::string(FONT_FILE)).value_or("");
    ImFontConfig config;
    config.OversampleH = 1;
    config.SizePixels = BAKED_FONT_SIZE;
    // A missing or empty font file is no failure: ImGui's built-in font takes its place.
    if (fontBytes.empty()) {
        fonts.AddFontDefault(&config);
    } else {
        // Otherwise the atlas would free memory that belongs to the string.
        config.FontDataOwnedByAtlas = false;
        fonts.AddFontFromMemoryTTF(fontBytes.data(), static_cast<int>(fontBytes.size()), BAKED_FONT_SIZE, &config);
    }

    Image image;
    unsigned char* coverage = nullptr;
    // This also builds the atlas. It gives one byte of coverage for each pixel, which becomes that
    // pixel's alpha.
    fonts.GetTexDataAsAlpha8(&coverage, &image.width, &image.height);
    for (const unsigned char alpha : std::span(coverage, static_cast<std::size_t>(image.width * image.height)))
        image.pixels.push_back({.a = alpha});
    material.texture = Texture::Create(std::move(image));
    material.texture->allowsMipmaps = false; // the glyphs are a pixel apart
}

void Context::BeginFrame() {
    // Only the first call in a frame goes on; the others find the frame open and return.
    if (std::exchange(isOpen, true))
        return;
    controls.clear();
    hasModal = false;
    // The old MouseDown[0] is read before it is replaced, so a press counts in the frame it begins
    // and later only if it counted before. One already down when the controls appear stays ignored
    // until the next press.
    ImGuiIO& io = ImGui::GetIO();
    io.MousePos = ToGui(Flipped(Input::MousePosition()));
    // A press that began before the controls came up is not theirs.
    io.MouseDown[0] = Input::WasMousePressed() || (Input::IsMouseDown() && io.MouseDown[0] && hasPicture);
    io.MouseWheel = Input::MouseWheel();
    ImGui::NewFrame();
    // This layer must not come to the front when touched, or it would cover a modal.
    BeginLayer("Controls", ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoFocusOnAppearing);
}

void Context::EndFrame() {
    hasPicture = std::exchange(isOpen, false);
    // Must run before the clearing below, as HoldsInput reads the controls and the previous
    // isHeld. A press once caught therefore stays caught after sliding off its control, and is let
    // go only at the end of the frame of its release.
    isHeld = Input::IsMouseDown() && HoldsInput();
    if (hasPicture) {
        // Closes the layer that BeginFrame opened, so every Modal must be gone by now.
        ImGui::End();
        ImGui::Render();
    } else {
        controls.clear();
        hasModal = false;
    }
}

void Context::Claim(const Rect& area, std::string_view text) {
    controls.push_back({area, std::string(text)});
    // The next ImGui item or child window is placed at this cursor.
    ImGui::SetCursorScreenPos(ToGui(area.Min()));
}

bool Context::HoldsInput() const {
    const Vector2 mouse = Flipped(Input::MousePosition());
    const auto isUnderMouse = [mouse](const Control& control) { return control.area.Contains(mouse); };
    // The controls are only searched in the frame in which a press begins; from then on isHeld
    // answers. A press that starts beside them stays with the game, even if it slides onto one.
    return hasModal || isHeld || (Input::WasMousePressed() && std::ranges::any_of(controls, isUnderMouse));
}

// Cuts a glyph or a bar, whose texture runs with its sides, where a scroll view ends.
ImDrawVert Clipped(ImDrawVert vertex, const ImVec4& clip, Vector2 uvPerPixel) {
    // The clip holds its least corner in x and y and its greatest in z and w. A vertex at y 90
    // under a clip that starts at 100 moves down by 10; at 0.002 per pixel its uv.y grows by 0.02,
    // so the rest of the glyph is cut and not squeezed.
    const ImVec2 inside(Clamp(vertex.pos.x, clip.x, clip.z), Clamp(vertex.pos.y, clip.y, clip.w));
    vertex.uv.x += (inside.x - vertex.pos.x) * uvPerPixel.x;
    vertex.uv.y += (inside.y - vertex.pos.y) * uvPerPixel.y;
    vertex.pos = inside;
    return vertex;
}

// A glyph 20 pixels wide that spans 0.04 of the texture gives 0.002. Corners with no distance
// between them give 0 instead of a division by zero.
Vector2 UvPerPixel(const ImDrawVert& a, const ImDrawVert& opposite) {
    const auto slope = [](float rise, float run) { return run == 0 ? 0 : rise / run; };
    return {slope(opposite.uv.x - a.uv.x, opposite.pos.x - a.pos.x),
            slope(opposite.uv.y - a.uv.y, opposite.pos.y - a.pos.y)};
}

void AddCommand(DrawList& list, const Material& material, const ImDrawList& layer, const ImDrawCmd& command) {
    constexpr std::array<std::uint16_t, 3> TRIANGLE{0, 1, 2};
    const std::span indices(layer.IdxBuffer.Data + command.IdxOffset, command.ElemCount);
    for (std::size_t first = 0; first < indices.size(); first += TRIANGLE.size()) {
        const auto corner = [&](std::size_t i) { return layer.VtxBuffer[indices[first + i]]; };
        // ImGui splits a rectangle into top-left, top-right, bottom-right and top-left,
        // bottom-right, bottom-left. A level first edge thus marks the first half, where corner 2
        // lies opposite corner 0; in the second half it is corner 1.
        const bool isFirstHalf = corner(0).pos.y == corner(1).pos.y;
        const Vector2 uvPerPixel = UvPerPixel(corner(0), corner(isFirstHalf ? 2 : 1));
        std::array<Vertex, 3> triangle;
        for (const std::size_t i : TRIANGLE) {
            const ImDrawVert vertex = Clipped(corner(i), command.ClipRect, uvPerPixel);
            triangle[i] = {Flipped({vertex.pos.x, vertex.pos.y}),
                           {vertex.uv.x, 1 - vertex.uv.y},
                           std::bit_cast<Color32>(vertex.col)};
        }
        list.Add(material, triangle, TRIANGLE);
    }
}

void Context::Draw(DrawList& list) {
    // ImGui keeps its last picture, so without this check controls that are no longer declared
    // would stay on the screen.
    if (!hasPicture)
        return;
    list.BeginView(Projection::ForPixels(Screen::Size()));
    const ImDrawData& data = *ImGui::GetDrawData();
    for (const ImDrawList* layer : std::span(data.CmdLists, static_cast<std::size_t>(data.CmdListsCount)))
        for (const ImDrawCmd& command : layer->CmdBuffer)
            AddCommand(list, material, *layer, command);
}

Context& Frame() {
    if (!*current)
        current->emplace();
    (*current)->BeginFrame();
    return **current;
}

// The window opened last receives the drawing: the controls' layer, a modal's, or the inside of a
// scroll view.
ImDrawList& Canvas() {
    Frame();
    return *ImGui::GetWindowDrawList();
}

Vector2 Measure(std::string_view text, float width, const GuiStyle& style) {
    Frame();
    // Empty text has no height here, whereas ImGui would count a line for it. A width of 0 turns
    // wrapping off, as Label uses it for a line already cut.
    if (text.empty())
        return {};
    const ImVec2 size =
        ImGui::GetFont()->CalcTextSizeA(style.fontSize, FLT_MAX, width, text.data(), text.data() + text.size());
    return {size.x, size.y};
}

// An unseen item that takes the press; it is told from others by where it is, as its text may change while it is held.
bool TakePress(const Rect& area, std::string_view text) {
    Frame().Claim(area, text);
    // No two buttons or toggles in one layer may have corners that round to the same pixel, as
    // they would share an identity. One that moves while held loses its press.
    ImGui::PushID(RoundToInt(area.x));
    ImGui::PushID(RoundToInt(area.y));
    // ImGui does not accept an invisible button without size, hence at least one pixel each way.
    const bool isTapped = ImGui::InvisibleButton("", {std::max(area.width, 1.0f), std::max(area.height, 1.0f)});
    ImGui::PopID();
    ImGui::PopID();
    return isTapped;
}

void Fill(const Rect& area, Color color, float rounding) {
    Canvas().AddRectFilled(ToGui(area.Min()), ToGui(area.Max()), ToGui(color), rounding);
}

// Cuts off the first line of the text, as it wraps.
std::string_view TakeLine(std::string_view& text, float width, const GuiStyle& style) {
    const std::string_view paragraph = text.substr(0, text.find('\n'));
    const char* wrap = ImGui::GetFont()->CalcWordWrapPositionA(style.fontSize / BAKED_FONT_SIZE, paragraph.data(),
                                                               paragraph.data() + paragraph.size(), width);
    // At least one character is taken from a paragraph that has any, so that Label's loop ends
    // even when the width fits nothing.
    const std::string_view line = paragraph.substr(0, std::max<std::size_t>(wrap - paragraph.data(), 1));
    // Spaces at the cut are dropped, then one line break. With room for one word, "one two\nthree"
    // gives "one", "two" and "three"; of two breaks in a row, the second gives an empty line.
    text.remove_prefix(std::min(text.find_first_not_of(' ', line.size()), text.size()));
    if (text.starts_with('\n'))
        text.remove_prefix(1);
    return line;
}

void DrawLine(Vector2 corner, std::string_view line, const GuiStyle& style) {
    const auto stamp = [&](Vector2 offset, Color color) {
        Canvas().AddText(nullptr, style.fontSize, ToGui(corner + offset), ToGui(color), line.data(),
                         line.data() + line.size());
    };
    // The outline is 16 copies of the text in a ring, 22.5 degrees apart; a width of 4 puts them
    // 3.4 pixels out. The text itself must come last to lie on top.
    if (style.outlineWidth > 0)
        for (int step = 0; step < OUTLINE_STEPS; ++step)
            stamp(Direction(360.0f * static_cast<float>(step) / OUTLINE_STEPS) * style.outlineWidth * 0.85f,
                  style.outlineColor);
    stamp({}, style.textColor);
}

} // namespace

ImmediateGui::Modal::Modal(float dimming, float scale) : scale(scale) {
    // Stays set after the modal is destroyed, so touches are still held back until the controls
    // are declared again.
    Frame().hasModal = true;
    BeginLayer("Modal", ImGuiWindowFlags_None);
    Dim(dimming);
    // Taken after the dimming is drawn, so that scaling leaves the dimming over the whole screen.
    firstVertex = Canvas().VtxBuffer.Size;
}

ImmediateGui::Modal::~Modal() {
    const Vector2 middle = Screen::Size() / 2;
    ImVector<ImDrawVert>& vertices = Canvas().VtxBuffer;
    // At scale 0.5 about a middle of 500, a vertex at 700 moves to 600. Only the picture changes:
    // the areas that take presses keep their full size. This must precede End, after which
    // Canvas() is another window's.
    for (ImDrawVert& vertex : std::span(vertices.begin() + firstVertex, vertices.end()))
        vertex.pos = ToGui(middle + (Vector2(vertex.pos.x, vertex.pos.y) - middle) * scale);
    ImGui::End();
}

void ImmediateGui::Dim(float amount) {
    Fill({0, 0, Screen::Size().x, Screen::Size().y}, DIMMING.WithAlpha(DIMMING.a * amount), 0);
}

void ImmediateGui::Label(const Rect& area, std::string_view text, const GuiStyle& style) {
    const float height = TextHeight(text, area.width, style);
    // Two lines of size 34 centred in an area 100 high start at 16 and 50 below its top. Empty
    // lines draw nothing but still take their height.
    for (float top = style.isCentered ? area.Center().y - height / 2 : area.y; !text.empty(); top += style.fontSize) {
        const std::string_view line = TakeLine(text, area.width, style);
        if (!line.empty())
            DrawLine({style.isCentered ? area.Center().x - Measure(line, 0, style).x / 2 : area.x, top}, line, style);
    }
}

void ImmediateGui::Box(const Rect& area, const GuiStyle& style) {
    const float rim = style.outlineWidth;
    // Painted from back to front. The outline lies outside the area, the lip inside it: with a lip
    // of 8, a box 60 high has a face of 52.
    if (rim > 0)
        Fill({area.x - rim, area.y - rim, area.width + 2 * rim, area.height + 2 * rim}, style.outlineColor,
             style.rounding + rim);
    if (style.lipHeight > 0)
        Fill(area, style.fillColor * LIP_SHADE, style.rounding);
    Fill({area.x, area.y, area.width, area.height - style.lipHeight}, style.fillColor, style.rounding);
}

bool ImmediateGui::Button(const Rect& area, std::string_view text, const GuiStyle& style) {
    const bool isTapped = TakePress(area, text);
    // ImGui answers for the last item declared, so no other item may come between TakePress and
    // these questions.
    const bool isPressed = ImGui::IsItemHovered() && ImGui::IsItemActive();
    // With a lip of 10, a pressed button's top sinks by 7 and 3 of the lip remain, so its bottom
    // edge stays in place. The face keeps its height, and the label moves down with it.
    const float sunk = isPressed ? style.lipHeight * 0.7f : 0;
    GuiStyle look = style;
    look.isCentered = true;
    look.lipHeight -= sunk;
    if (ImGui::IsItemHovered())
        look.fillColor = Lerp(style.fillColor, isPressed ? Color::Black() : Color::White(), 0.12f);
    Box({area.x, area.y + sunk, area.width, area.height - sunk}, look);
    Label({area.x, area.y + sunk, area.width, area.height - style.lipHeight}, text, look);
    return isTapped;
}

bool ImmediateGui::Toggle(const Rect& area, std::string_view text, bool& isOn, const GuiStyle& style) {
    const bool isTapped = TakePress(area, text);
    // Flips only on a tap, and before the mark is drawn, so the new value shows in the same frame.
    isOn ^= isTapped;
    const float radius = style.fontSize / 2;
    const ImVec2 middle(area.x + radius, area.Center().y);
    Canvas().AddCircle(middle, radius, ToGui(style.textColor), 0, radius / 5);
    if (isOn)
        Canvas().AddCircleFilled(middle, radius * 0.6f, ToGui(style.textColor));
    // At font size 34 the radius is 17, so the text starts 50 pixels in.
    const float indent = 2 * (radius + PADDING);
    const float height = TextHeight(text, area.width - indent, style);
    Label({area.x + indent, middle.y - height / 2, area.width - indent, height}, text, style);
    return isTapped;
}

void ImmediateGui::ScrollView(const Rect& area, std::string_view title, std::span<const std::string> lines,
                              const GuiStyle& style) {
    Box(area, style);
    const float titleHeight = style.fontSize + 2 * PADDING;
    Label({area.x, area.y, area.width, titleHeight}, title, {.fontSize = style.fontSize, .isCentered = true});

    const Rect inside{area.x + PADDING, area.y + titleHeight, area.width - 2 * PADDING,
                      area.height - titleHeight - PADDING};
    Frame().Claim(inside, title);
    // ImGui remembers the scroll position by this name, so views in one layer need different
    // titles. EndChild must follow whatever BeginChild returns.
    ImGui::BeginChild(("Scroll " + std::string(title)).c_str(), ToGui(inside.Size()));
    const float width = ImGui::GetContentRegionAvail().x;
    for (const std::string& line : lines) {
        const ImVec2 corner = ImGui::GetCursorScreenPos();
        const float height = TextHeight(line, width, style);
        Label({corner.x, corner.y, width, height}, line, style);
        // Label only paints. This empty item takes up the space, which moves the cursor to the
        // next line and tells ImGui how far it can scroll.
        ImGui::Dummy({width, height});
    }
    ImGui::EndChild();
}

Vector2 ImmediateGui::TextSize(std::string_view text, float width, const GuiStyle& style) {
    return Measure(text, width, style);
}

float ImmediateGui::TextHeight(std::string_view text, float width, const GuiStyle& style) {
    return Measure(text, width, style).y;
}

bool ImmediateGui::HoldsInput() {
    // Asks without Frame(), so that a query neither makes a context nor opens a frame.
    return *current && (*current)->HoldsInput();
}

// The first exact match wins. Titles of scroll views are found too, as those are claimed like
// buttons.
std::optional<Vector2> ImmediateGui::FindControl(std::string_view text) {
    if (*current)
        for (const Context::Control& control : (*current)->controls)
            if (control.text == text)
                return Flipped(control.area.Center());
    return std::nullopt;
}

// Needed in frames without controls as well, as it then forgets the old ones and any modal.
void ImmediateGui::EndFrame() {
    if (*current)
        (*current)->EndFrame();
}

void ImmediateGui::Draw(DrawList& list) {
    if (*current)
        (*current)->Draw(list);
}

} // namespace engine
