/*
 * Offers a plain launch and a scene that exercises the engine without the game. The scene's
 * component fills the template's empty parts with meshes on waking, then moves one part and draws
 * immediate controls as the stage ticks.
 */
#include "engine/host/ImmediateGui.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sprites/BitmapFont.h"
#include "engine/time/Time.h"
#include "playtest/Stage.h"
#include "playtest/views/Views.h"

using namespace engine;

namespace playtest {
namespace {

// Brings templates/tests/EngineTest to life with nothing but the engine.
class EngineTest final : public Component {
    void Awake() override {
        BuildMask(*Part("Mask"));
        BuildText(*Part("Title"), "Flightless: AVA, To & 1,234 ft");
    }

    void Update() override {
        // At 200 degrees a second a lap of radius 190 takes 1.8 seconds, about the point (350,
        // 100).
        const Vector2 orbit = Direction(static_cast<float>(Time::Elapsed()) * 200) * 190;
        GetTransform()->Find("Comet")->SetLocalPosition(orbit + Vector2(350, 100));
    }

    void OnImmediateGui() override {
        if (ImmediateGui::Button({1720, 300, 440, 110}, "Add a line"))
            lines.push_back("Line " + std::to_string(lines.size() + 1));
        ImmediateGui::Toggle({1720, 440, 440, 80}, "A toggle", isOn);
        ImmediateGui::ScrollView({1720, 560, 440, 236}, "LOG", lines, {.textColor = {0.4f, 1, 0.4f, 1}});
    }

    Ref<MeshRenderer> Part(std::string_view name) const {
        const Ref<MeshRenderer> renderer = GetTransform()->Find(name)->GetComponent<MeshRenderer>();
        // A fresh mesh per part lets the builders simply append their quads.
        renderer->mesh = std::make_shared<Mesh>();
        return renderer;
    }

    static void BuildMask(MeshRenderer& renderer) {
        // Three bars 30 high with gaps of 50 between them: 0 to 30, 80 to 110 and 160 to 190.
        for (const float y : {0, 80, 160})
            renderer.mesh->AddQuad({-300, y, 600, 30}, {}, {});
        renderer.mesh->RecalculateBounds();
    }

    static void BuildText(MeshRenderer& renderer, std::string_view text) {
        const BitmapFont& font = *Resources::Load<BitmapFont>("fonts/Outlined");
        float pen = 0;
        char previous = 0;
        for (const char code : text) {
            const Glyph& glyph = font.GlyphFor(code);
            // The exchange hands over the letter before and remembers this one in the same step.
            // The first letter is paired with 0. Kerning must move the pen before the quad is
            // placed, and the advance after it.
            pen += font.Kerning(std::exchange(previous, code), code);
            renderer.mesh->AddQuad({glyph.area.x + pen, glyph.area.y, glyph.area.width, glyph.area.height}, glyph.uv,
                                   {});
            pen += glyph.advance;
        }
        renderer.mesh->RecalculateBounds();
        renderer.material = font.GetMaterial();
    }

    std::vector<std::string> lines{"One", "Two", "A third that is too long for one line of this box", "Four", "Five"};
    bool isOn = true;
};

void ShowEngineTest(Stage& stage) {
    stage.AddCamera();
    // The component is added before the stage runs, so the second that follows already includes
    // its updates.
    stage.Instantiate("templates/tests/EngineTest")->AddComponent<EngineTest>();
    stage.RunFor(1);
}

} // namespace

std::vector<View> EngineViews() {
    return {{"Launch", &Stage::Launch}, {"EngineTest", &ShowEngineTest}};
}

} // namespace playtest
