/*
 * Checks how labels turn raw text into what is drawn: the formatted string, the mesh with its
 * colours, and the bounds. Limits and modes set on the fixture's label stay from step to step
 * within a test. BlockLetters gives that label a font of one plain glyph, so that positions and
 * gradient coordinates can be worked out by hand.
 */
#include "InterfaceFixture.h"
#include "engine/math/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Renderer.h"
#include "ui/text/spxTextMeshClickable.h"

using namespace engine;

class Labels : public InterfaceFixture {
protected:
    std::string Shown(const std::string& text) {
        label->SetText(text);
        return label->FormattedText().ToString();
    }
    float WidthOf(const char* text) { return label->GetEstimatedMeshBoundsForString(text).size.x; }

    Ref<spxTextMesh> label = Spawn<spxTextMesh>("spxTextMesh: {}");
};

TEST_F(Labels, TranslateGroupAndDropMarkup) {
    // Broken markup is dropped and the text around it stays. In ^^5^5 the pair ^^ gives a plain ^,
    // the next 5 is text, and the last ^5 is a command, which leaves ^5.
    const std::pair<const char*, const char*> cases[] = {
        {"ui.button.ok", "OK"},
        {"1234567", "1 234 567"},
        {"0.1234", "0.1 234"},
        {"x<y", "xy"},
        {"^^5^5", "^5"},
        {"a^cF0", "a"},
        {"^x^", "x"},
        {"<color=rgb(1;2)>a", "a"},
        {"<color=flt(a;b;c)>a<b>", "ab"},
        {"<color=hex(1;2;333)>a", "a"},
        {"<color=)(>a</color>", "a"},
    };
    for (const auto& [source, shown] : cases)
        EXPECT_EQ(Shown(source), shown) << source;
}

TEST_F(Labels, ColoursStayWithTheirCharactersThroughGrouping) {
    Shown("1000<color=rgb(255;0;0)>b</color>c");
    const std::vector<Color32>& colors = label->GetMesh().colors;
    constexpr std::size_t CORNERS = 4; // of each character's quad
    // Grouping turns 1000 into 1 000, so b moves from index 4 to 5. A colour tied to the old index
    // would land on the last zero.
    EXPECT_EQ(colors.at(4 * CORNERS), Color32());
    EXPECT_EQ(colors.at(5 * CORNERS), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(colors.at(6 * CORNERS), Color32());
}

TEST_F(Labels, WrapAtSpacesOrAbbreviate) {
    using enum spxTextMeshData::LineBreakMode;
    const struct {
        spxTextMesh::LineBreakMode mode;
        const char *box, *text, *shown;
    } cases[] = {
        {LineBreak, "aaa aaa ", "aaa aaa aaa", "aaa aaa\naaa"},
        {LineBreak, "aaa aaa", "aaa aaa aaa", "aaa\naaa aaa"},
        {LineBreak, "aa", "aaaaa a", "aaaaa\na"},
        {LineBreak, "aa", "1000000", "1 000 000"},
        {ThreeDots, "aaa...", "aaaaaaaaa", "aaa..."},
        {ThreeDots, ".", "aaaa", "..."},
    };
    for (const auto& c : cases) {
        label->SetBreakMode(c.mode);
        // The box is as wide as a sample text, with 0.01 to spare against rounding. The space
        // after a word counts: the sample with a trailing space holds two words on the first line,
        // the one without it holds one.
        label->SetMaxTextLength(WidthOf(c.box) + 0.01f);
        EXPECT_EQ(Shown(c.text), c.shown);
    }
}

TEST_F(Labels, FitBothSidesOfTheirBox) {
    label->SetText("Wide words\nin two lines");
    label->SetMaxTextLength(200);
    EXPECT_NEAR(label->CurrentMeshBounds().size.x, 200, 0.01f);
    label->SetMaxTextHeight(40);
    EXPECT_NEAR(label->CurrentMeshBounds().size.y, 40, 0.01f);

    label->SetMaxTextHeight(0);
    label->SetShouldScaleInCellSize(true);
    label->SetText("a");
    EXPECT_NEAR(label->CurrentMeshBounds().size.x, 200, 0.01f);
    label->SetText("");
    EXPECT_EQ(label->CurrentMeshBounds().size.x, 0);
}

TEST_F(Labels, SurviveAnyNickname) {
    const char* scraps[] = {"<",    ">",    "^", "color=", "rgb(", "flt(", ")",    ";",
                            "9999", "1e99", " ", "\n",     "G",    "c",    "\xFF", "\xE2\x82"};
    // The fixed seed makes each run try the same names, so a failure can be repeated.
    RandomSource random(1);
    label->SetMaxTextLength(120);
    for (int round = 0; round < 2000; ++round) {
        std::string name;
        for (int count = random.RangeInt(0, 14); count > 0; --count)
            name += scraps[random.RangeInt(0, std::size(scraps))];
        label->SetBreakMode(static_cast<spxTextMesh::LineBreakMode>(round % 4));
        label->SetUseShortNumbers(round % 3 == 0);
        label->SetText(name);
        ASSERT_EQ(std::ssize(label->GetMesh().vertices), 4 * label->Data().VisibleCharactersCount()) << name;
    }
}

TEST_F(Labels, ALinkIsColouredOnceAndLiesUnderItsCollider) {
    const auto links = Spawn<spxTextMeshClickable>(R"(
        spxTextMeshClickable: {text: Read the rules, clickableColor: "#0000FF", clickables: {rules: Link}}
        /Link: {BoxCollider: {}})");
    // The second pass must leave the text alone, or the colour commands would go around the word
    // twice.
    for (int i = 0; i < 2; ++i)
        links->RepositionForCell({.cellRect = {0, 0, 2000, 200}});
    EXPECT_EQ(links->Text(), "Read the ^C0000FFFFrules^CFFFFFFFF");
    const Bounds box = links->GetComponentInChildren<BoxCollider>()->WorldBounds();
    // The link is the last word, so its box must end where the label ends.
    EXPECT_NEAR(box.Max().x, links->MeshBounds().Max().x, 0.01f);
    EXPECT_NEAR(box.size.x, WidthOf("rules"), 25);
    EXPECT_EQ(links->GetTransform()->Find("Underlining")->Owner()->GetLayer(), Layer::Interface);
}

class BlockLetters : public Labels {
protected:
    BlockLetters() {
        label->SetFont(world.Define<spxFontData>("fonts/Blocks", R"(
            class: BitmapFont
            lineHeight: 10
            texelSize: 2
            resultMeshCustomOffset: [100, 200]
            gradients: [["#FF0000", "#0000FF"], "#00FF00"]
            glyphs: [{code: 0, area: [0, 0, 7, 5], advance: 7}])"));
    }
};

TEST_F(BlockLetters, AreCentredOnWholeTexelsAndMovedByTheirFont) {
    label->SetText("a");
    // Half of the 7 by 10 line is 3.5 and 5, which whole texels of 2 turn into 4 and 6. The upper
    // right anchor takes the full 7 and 10. The 100 and 200 are the font's own offset.
    EXPECT_EQ(label->MeshBounds().Min().XY(), Vector2(100 - 4, 200 - 6));
    label->SetAnchor(TextAnchor::UpperRight);
    EXPECT_EQ(label->MeshBounds().Min().XY(), Vector2(100 - 7, 200 - 10));
}

TEST_F(BlockLetters, TakeTheLabelsGradientUntilACommandPicksAnother) {
    label->SetTextureGradient(1);
    label->SetText("a^0b");
    const std::vector<Vector2>& uv2 = label->GetMesh().uv2;
    // With two gradients the column centres lie at 0.25 and 0.75. Corner 0 belongs to a, in
    // gradient 1; corner 7 belongs to b, which ^0 has moved to gradient 0.
    EXPECT_EQ(uv2.at(0), Vector2(0.75f, 0.5f));
    EXPECT_EQ(uv2.at(7), Vector2(0.25f, 0));

    const Image gradients = label->CurrentMaterial()->secondTexture->ReadPixels();
    EXPECT_EQ(gradients.pixels.front(), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(gradients.pixels.back(), (Color32{0, 255, 0, 255}));
}
