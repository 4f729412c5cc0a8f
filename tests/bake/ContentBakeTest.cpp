/*
 * Bakes small content folders written as text and checks what comes out. The fixture owns two
 * temporary folders: tests write YAML, SVG and CSV files into the first, and the bake turns them
 * into data files and atlas pages in the second. Results are then read in one of two ways: decoded
 * straight from the baked files, which needs no world, or loaded through Resources, which needs
 * the world that is launched on the baked folder. Several tests bake more than once into the same
 * folder, because what a later bake skips, redoes or removes depends on what the earlier one left
 * there.
 */
#include "ContentBake.h"

#include "engine/base/Files.h"
#include "engine/data/DataNode.h"
#include "engine/sprites/BitmapFont.h"
#include "engine/sprites/SpriteAtlas.h"
#include "support/TemporaryFolder.h"
#include "support/TestWorld.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <filesystem>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace bake {
namespace {

// Colours as an atlas page holds them. CLEAR is spelled out because a default Color32 is not
// clear: the font test below finds it among pixels whose alpha must be 255.
constexpr Color32 RED{255, 0, 0, 255};
constexpr Color32 BLUE{0, 0, 255, 255};
constexpr Color32 CLEAR{0, 0, 0, 0};

// The body starts on the second line of the file, so the error table expects ":2:" for a fault in
// the first thing drawn. The view box of 100 by 60 is also the size of a picture that is baked
// whole.
std::string Svg(std::string_view body) {
    return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' viewBox='0 0 100 60'>\n{}\n</svg>", body);
}

// A red square with its top-left corner at the origin, on one line, so that blocks joined without
// a line break share a line number. The attributes go on the group, where the bake looks for the
// data- settings.
std::string Block(std::string_view id, std::string_view attributes = "", int side = 10) {
    return fmt::format("<g class='piece' id='{0}' {1}><rect width='{2}' height='{2}' fill='red'/></g>", id, attributes,
                       side);
}

class ContentBake : public testing::Test {
protected:
    void Write(const std::string& path, std::string_view text) { WriteFile(content / path, text); }
    BakeReport Bake(const std::string& version = "1") { return BakeContent(content.Path(), baked.Path(), version); }
    bool Has(const std::string& output) { return std::filesystem::exists(baked / output); }
    // Reads the baked file itself, so it works without a world. A missing output makes value()
    // throw, which fails the test there.
    DataNode Data(const std::string& path) {
        return DataNode::Decode(ReadFile(baked / "Resources/" + path + ".data").value());
    }
    Image Picture(const std::string& output) { return Image::DecodePng(ReadFile(baked / output).value()).value(); }

    // The world has to come after the bake, since it is launched on the baked folder. Errors are
    // only an EXPECT, so the launch is still tried and the test goes on to show what else is
    // wrong.
    void BakeAndLaunch() {
        EXPECT_THAT(Bake().errors, IsEmpty());
        world.emplace(WorldSettings{.contentFolder = baked.Path()});
    }

    // Goes through Resources, so BakeAndLaunch has to run first.
    const SpriteDefinition& Sprite(const std::string& atlasPath, std::string_view name) {
        const auto atlas = Resources::Load<SpriteAtlas>(atlasPath);
        return atlas->Sprites().at(atlas->IndexOf(name));
    }

    // Counted from the top-left corner of what the uv covers.
    Color32 Pixel(const std::string& pagePath, const Rect& uv, int x, int y) {
        // Rows of the image run down from the top while uv runs up from the bottom, hence the
        // flip. On a page 100 high, a uv from 0.7 to 0.9 starts at row (1 - 0.9) * 100 = 10. Both
        // corners are rounded because the uv is a fraction that may land just beside a whole
        // pixel. An x of -1, or one equal to the width, reads the padding beside the sprite.
        const Image page = Picture("Resources/" + pagePath + ".png");
        return page.pixels.at((RoundToInt((1 - uv.Max().y) * page.height) + y) * page.width +
                              RoundToInt(uv.x * page.width) + x);
    }

    TemporaryFolder content;
    TemporaryFolder baked;
    // Declared after the folders so that it is destroyed before them, while the files it was
    // launched on still exist.
    std::optional<TestWorld> world;
};

TEST_F(ContentBake, TurnsTextIntoResourcesThatRememberTheirLines) {
    Write("levels/all.yaml",
          "library:\n  First: {class: Level}\n  Second:\n    class: Level\n    next: ~\n    mark: '~'");
    // Neither a class nor art is given here: the class comes from the rigs folder and the art from
    // the file's own name. The foal below names its own art, and its list stays at two.
    Write("rigs/zebra.yaml", "mix: 0.1");
    Write("rigs/foal.yaml", "art: [zebra, hats]");
    Write("text/English.csv", "key,\"a, b\"\n");
    BakeAndLaunch();

    EXPECT_THAT(Resources::List("levels/"), ElementsAre("levels/First", "levels/Second"));
    // A bare ~ is YAML's null while a quoted one is text, and the two must stay apart after
    // baking. The line of "next" counts from the top of the source: library is 1, First 2, Second
    // 3, class 4 and next 5.
    const DataNode second = Data("levels/Second");
    EXPECT_TRUE(second.Get("next").IsNull());
    EXPECT_EQ(second.Get("mark").Text(), "~");
    EXPECT_EQ(second.Get("next").Where().ToString(), "content/levels/all.yaml:5");
    EXPECT_EQ(Data("rigs/zebra").Get("class").Text(), "Rig");
    EXPECT_EQ(Data("rigs/zebra").Get("art")[0].Text(), "zebra");
    EXPECT_EQ(Data("rigs/foal").Get("art").Size(), 2u);
    EXPECT_EQ(Resources::Load<TextResource>("text/English")->text, "key,\"a, b\"\n");
}

TEST_F(ContentBake, ListsEveryResourceAndLooseFileByItsIdentifier) {
    Write("settings/Game.yaml", "class: Game");
    Write("streaming/maps/veil.svg", Svg("<rect width='100' height='60' fill='red' opacity='0.2'/>"));
    // Put straight into the baked folder, with no source in the content. The bake must list it
    // beside its own output and not clear it away as a leftover.
    WriteFile(baked / "Resources/sounds/pop.ogg", "from the sound bake");
    ASSERT_THAT(Bake().errors, IsEmpty());

    EXPECT_EQ(ReadFile(baked / "StreamingAssets/guids"),
              Resources::Identifier("settings/Game") + "Assets/Resources/settings/Game.asset\n" +
                  Resources::Identifier("sounds/pop") + "Assets/Resources/sounds/pop.asset\n" +
                  Resources::Identifier("streaming/maps/veil.png") + "Assets/StreamingAssets/maps/veil.png\n");
    // The drawing became a PNG of the size of its view box. An opacity of 0.2 gives an alpha of
    // 0.2 * 255 = 51 while red stays 255: a loose file is not premultiplied, whereas the same
    // paint on an atlas page is {51, 0, 0, 51}.
    const Image veil = Picture("StreamingAssets/maps/veil.png");
    EXPECT_EQ(veil.width, 100);
    EXPECT_EQ(veil.pixels.at(0), (Color32{255, 0, 0, 51}));
}

TEST_F(ContentBake, MeasuresSpritesFromTheirPivotsWithYUp) {
    const std::string pieces =
        Svg(Block("loose", "transform='translate(20 30)'") + Block("pivoted", "data-pivot='0 10' data-scale='0.5'") +
            Block("outside", "transform='translate(-300 -200)' opacity='0.5'") +
            Block("panel", "data-box='0 0 40 20' data-slice='10 5 20 10'"));
    // The same pieces are baked as interface art and as a rig, because the two measure
    // differently. Interface pieces are measured from their own middle unless data-pivot says
    // otherwise; rig pieces are measured from the origin of the drawing, so that they keep their
    // places relative to each other.
    Write("art/ui/pieces.svg", pieces);
    Write("art/ui/whole.svg", Svg("<circle r='5'/>"));
    Write("rigs/zebra.svg", pieces);
    BakeAndLaunch();

    // SVG counts y downwards and sprites upwards: in the rig, "loose" covers y 30 to 40 in the
    // drawing and so -40 to -30 here. The drawn area adds a pixel of padding on each side, which
    // at a scale of 0.5 is two units, so "pivoted" grows from 10 to 14. A piece with a data-box is
    // drawn to exactly that box. A file without pieces gives one sprite, named after the file and
    // as large as its view box.
    const struct {
        const char* atlas;
        const char* name;
        Rect size;
        Rect drawn;
    } cases[] = {
        {"art/ui", "loose", {-5, -5, 10, 10}, {-6, -6, 12, 12}},
        {"art/ui", "pivoted", {0, 0, 10, 10}, {-2, -2, 14, 14}},
        {"art/ui", "panel", {-20, -10, 40, 20}, {-20, -10, 40, 20}},
        {"art/ui", "whole", {-50, -30, 100, 60}, {-50, -30, 100, 60}},
        {"art/rigs/zebra", "loose", {20, -40, 10, 10}, {19, -41, 12, 12}},
        {"art/rigs/zebra", "outside", {-300, 190, 10, 10}, {-301, 189, 12, 12}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Sprite(c.atlas, c.name).untrimmedArea, c.size) << c.atlas << ' ' << c.name;
        EXPECT_EQ(Sprite(c.atlas, c.name).area, c.drawn) << c.atlas << ' ' << c.name;
    }
    // The borders are fractions of the box of 40 by 20: left 10 / 40, top 5 / 20, right 20 / 40
    // and bottom 10 / 20.
    const SliceBorders borders = Sprite("art/ui", "panel").borders.value();
    EXPECT_THAT((std::array{borders.left, borders.top, borders.right, borders.bottom}),
                ElementsAre(0.25f, 0.25f, 0.5f, 0.5f));
}

TEST_F(ContentBake, DrawsEachPieceAlonePremultipliedAndPadded) {
    // Closes a group it does not open, so it has to follow an opening tag, as it does twice below.
    const std::string stripes =
        "<rect width='4' height='8' fill='red'/><rect x='4' width='4' height='8' fill='blue'/></g>";
    Write("art/ui/pieces.svg",
          Svg("<filter id='blur' filterUnits='userSpaceOnUse' x='-99' y='-99' width='200' height='200'>"
              "<feGaussianBlur stdDeviation='8'/></filter>" +
              Block("glow", "filter='url(#blur)'", 20) + Block("faint", "opacity='0.2'") +
              "<g class='piece' id='tiled' data-tile='x'>" + stripes +
              "<g class='piece' id='boxed' data-box='0 0 8 8'>" + stripes));
    BakeAndLaunch();

    // What lies just outside a sprite is what filtering blends into its edge. The stripes are 8
    // wide, red then blue. A tiled piece continues with its opposite side, so x = -1 is blue and x
    // = 8 is red; a boxed one repeats its own edge, so the two are the other way round. "faint"
    // has neither setting and gets a clear pixel first, with its paint starting at x = 1.
    const struct {
        const char* name;
        int x;
        Color32 expected;
    } cases[] = {{"faint", 0, CLEAR}, {"faint", 1, {51, 0, 0, 51}}, {"tiled", -1, BLUE}, {"tiled", 0, RED},
                 {"tiled", 8, RED},   {"boxed", -1, RED},           {"boxed", 8, BLUE}};
    for (const auto& c : cases)
        EXPECT_EQ(Pixel("art/ui_page0", Sprite("art/ui", c.name).uv, c.x, 2), c.expected) << c.name << ' ' << c.x;
    // The square is 20 wide, but the blur paints far beyond it. The area has to follow what is
    // painted, or the glow would be cut off.
    EXPECT_GT(Sprite("art/ui", "glow").area.width, 50);
}

TEST_F(ContentBake, OutlinesTheCellsThatAMostlyClearSpritePaints) {
    // Ten cells by two, with a square of paint at the top-left corner.
    const auto cornered = [](std::string_view id, std::string_view attributes, int width, int height) {
        return fmt::format("<g class='piece' id='{}' data-box='0 0 320 64' {}><rect width='{}' height='{}' "
                           "fill='red'/></g>",
                           id, attributes, width, height);
    };
    Write("art/ui/pieces.svg", Svg(cornered("lone", "", 16, 16) + cornered("tiled", "data-tile='x'", 16, 16) +
                                   cornered("full", "", 320, 40)));
    BakeAndLaunch();

    // The box of 320 by 64 gives cells of 32 pixels. The runs read as threes: a row counted from
    // the bottom, the first column, and the column after the last. The paint lies in the top-left
    // cell, so its run is row 1, from 0 to 1. The tile adds row 1, from 9 to 10.
    const SpriteShape lone = Sprite("art/ui", "lone").shape.value();
    EXPECT_EQ(lone.columns, 10);
    EXPECT_EQ(lone.rows, 2);
    EXPECT_THAT(lone.runs, ElementsAre(1, 0, 1));
    EXPECT_FALSE(Sprite("art/ui", "lone").outline.points.empty());
    // Drawn side by side, the last cell of a tile filters the first one of the next.
    EXPECT_THAT(Sprite("art/ui", "tiled").shape.value().runs, ElementsAre(1, 0, 1, 1, 9, 10));
    // Filtering reaches the bottom row from paint that ends a little above it.
    EXPECT_FALSE(Sprite("art/ui", "full").shape);
}

TEST_F(ContentBake, GivesAGradientTheFewestStopsThatKeepItsRows) {
    // The rectangle is wider than the box on both sides, so no half-covered edge pixel spoils the
    // colour of a row.
    Write("art/ui/sky.svg",
          Svg("<defs><linearGradient id='air' x2='0' y2='1'><stop stop-color='#FF0000'/><stop offset='0.5' "
              "stop-color='#00FF00'/><stop offset='1' stop-color='#0000FF'/></linearGradient></defs>"
              "<g class='piece' id='sky' data-box='0 0 4 40' data-gradient='y'><rect x='-1' width='6' height='40' "
              "fill='url(#air)'/></g>"));
    BakeAndLaunch();

    const SpriteDefinition& sky = Sprite("art/ui", "sky");
    ASSERT_TRUE(sky.gradient);
    // The edges hold the colours of the outer rows, whose middles are half a row in; the bend at the middle lies
    // between two rows.
    std::vector<float> times;
    for (const Gradient::Stop& stop : sky.gradient->stops)
        times.push_back(stop.time);
    // With 40 rows, the middle of a row is (row + 0.5) / 40: 0.0125 for row 0, 0.4875 and 0.5125
    // for rows 19 and 20 around the bend, and 0.9875 for row 39.
    EXPECT_THAT(times, ElementsAre(0, 0.0125f, 0.4875f, 0.5125f, 0.9875f, 1));
    for (int row = 0; row < 40; ++row) {
        const Color32 drawn = Color32::From(sky.gradient->Evaluate((static_cast<float>(row) + 0.5f) / 40));
        const Color32 painted = Pixel("art/ui_page0", sky.uv, 1, row);
        // A difference of one step per channel is allowed for rounding.
        for (const auto channel : {&Color32::r, &Color32::g, &Color32::b, &Color32::a})
            EXPECT_LE(std::abs(drawn.*channel - painted.*channel), 1) << "row " << row;
    }
}

TEST_F(ContentBake, SpillsOntoAnotherPage) {
    Write("art/sky/big.svg", Svg(Block("a", "", 2100) + Block("b", "", 2100)));
    BakeAndLaunch();
    // Two squares of 2100 need 4200 pixels in a row or a column, more than the 4088 a piece may
    // measure. The page numbers must add up to 1, so one is on page 0 and the other on page 1,
    // whichever is placed first. The second page is cut down to what it holds.
    EXPECT_EQ(Sprite("art/sky", "a").page + Sprite("art/sky", "b").page, 1);
    EXPECT_LT(Picture("Resources/art/sky_page1.png").width, 2120);
}

TEST_F(ContentBake, MakesFontsWithCentredCapitalsAndSolidOutlines) {
    Write("fonts/Title.yaml", "{face: Dosis-ExtraBold, size: 50, outline: {width: 6, color: '#0000FF'}}");
    Write("fonts/Gilded.yaml", "{face: Dosis-ExtraBold, size: 8, scale: 2, gradients: [['#FFFF00', '#FF0000']]}");
    BakeAndLaunch();
    const auto gilded = Resources::Load<BitmapFont>("fonts/Gilded");
    EXPECT_EQ(gilded->GradientCount(), 1);
    EXPECT_EQ(gilded->TexelSize(), 0.5f);

    const auto font = Resources::Load<BitmapFont>("fonts/Title");

    EXPECT_EQ(font->LineHeight(), 60);
    // Half the line height of 60, give or take a pixel.
    EXPECT_NEAR(font->GlyphFor('H').area.Center().y, 30, 1);
    EXPECT_TRUE(font->HasGlyph(U'é') && font->HasGlyph(U'…'));
    // A character the font lacks gets the glyph with code 0, while a control character such as 17
    // takes as much room as a space.
    EXPECT_EQ(font->GlyphFor(U'企').code, 0);
    EXPECT_EQ(font->GlyphFor(17).advance, font->GlyphFor(' ').advance);
    EXPECT_LT(font->Kerning('A', 'V'), 0);
    EXPECT_EQ(font->Kerning('H', 'H'), 0);

    // Down the middle of an 8: outline, stroke, counter, stroke, counter, stroke, outline, and never a gap.
    const Glyph& eight = font->GlyphFor('8');
    std::vector<Color32> runs;
    // Three pixels are left out at each end, where the outline fades into the page. Blended pixels
    // between two colours must be opaque too but do not start a run. The outline is wide enough to
    // fill both holes of the 8, which is why they count as blue.
    for (int y = 3; y < eight.area.height - 3; ++y) {
        const Color32 pixel = Pixel("fonts/Title_page0", eight.uv, RoundToInt(eight.area.width / 2), y);
        EXPECT_EQ(pixel.a, 255) << y;
        if ((pixel == BLUE || pixel == Color32{}) && (runs.empty() || runs.back() != pixel))
            runs.push_back(pixel);
    }
    EXPECT_THAT(runs, ElementsAre(BLUE, Color32{}, BLUE, Color32{}, BLUE, Color32{}, BLUE));
}

TEST_F(ContentBake, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    Write("levels/all.yaml", "library: {First: {}, Second: {}}");
    Write("art/ui/a.svg", Svg(Block("a")));
    Write("art/ui/b.svg", Svg(Block("b")));
    Write("text/English.csv", "key");
    // Three units of work, not five files or resources: one library that makes two levels, one
    // atlas from two drawings, and one text. A new version of the tool redoes them all.
    EXPECT_EQ(Bake().baked, 3);
    EXPECT_EQ(Bake().baked, 0);
    EXPECT_EQ(Bake("2").baked, 3);

    // The sources are unchanged here, so the bake has to notice the missing output itself.
    std::filesystem::remove(baked / "Resources/art/ui_page0.png");
    EXPECT_EQ(Bake("2").baked, 1);

    std::filesystem::remove(content / "art/ui/b.svg");
    std::filesystem::remove(content / "text/English.csv");
    Write("levels/all.yaml", "library: {Third: {}}");
    Write("levels/Second.yaml", "moved: true");
    // The atlas lost a drawing, the library changed and a file was added; removing the text is not
    // counted. The library used to make levels/Second, which now comes from its own file, so
    // clearing away the library's old output must not take the new one with it.
    EXPECT_EQ(Bake("2").baked, 3);
    EXPECT_EQ(Data("art/ui").Get("sprites").Size(), 1u);
    EXPECT_FALSE(Has("Resources/text/English.data"));
    EXPECT_FALSE(Has("Resources/levels/First.data"));
    EXPECT_TRUE(Data("levels/Second").Find("moved"));
}

TEST_F(ContentBake, ReportsTwoFilesWithOneResourceUntilOneGoes) {
    Write("levels/First.yaml", "from: file");
    Write("levels/all.yaml", "library: {First: {from: library}}");
    // The second run has nothing new to read, yet the clash must still be reported. Once the
    // library goes, the other file has to be baked although it never changed.
    for (int run = 0; run < 2; ++run)
        EXPECT_THAT(Bake().errors, ElementsAre(HasSubstr("content/levels/First.yaml makes")));

    std::filesystem::remove(content / "levels/all.yaml");
    EXPECT_THAT(Bake().errors, IsEmpty());
    EXPECT_EQ(Data("levels/First").Get("from").Text(), "file");
}

TEST_F(ContentBake, NamesEveryBadFileWithItsLineOnEveryRun) {
    // Some faults need their numbers. Borders of 6 and 6 do not fit a square of 10. The alias that
    // contains itself would nest without end, so depth is limited. "taken" repeats a sprite of
    // good.svg, since the drawings of one folder share an atlas. The loose files are refused
    // because a path with "Resources/" in it, even as the end of "OldResources/", is taken for a
    // resource.
    const struct {
        const char* path;
        std::string text;
        const char* error;
    } cases[] = {
        {"a/syntax.yaml", "a: 1\nb: [1, 2}\n", ":2: expected well-formed YAML"},
        {"a/twice.yaml", "a:\n  b: 1\n  b: 2", ":3: expected each key once, found 'b' already on line 2"},
        {"a/empty.yaml", "", ":1: expected a map"},
        {"a/loop.yaml", "a: &a [*a]", ":1: expected at most 64 levels"},
        {"a/escape.yaml", "library:\n  ../b: {}", ":2: expected a name"},
        {"a/photo.png", "", ":1: expected a .yaml"},
        {"fonts/face.yaml", "size: 20\nface: Nowhere", ":2: expected a face"},
        {"art/ui/xml.svg", Svg("<g></a>"), ":2: expected well-formed XML"},
        {"art/ui/unsized.svg", "<svg/>", ":1: expected a viewBox"},
        {"art/ui/box.svg", Svg(Block("a", "data-box='1 2'")), ":2: expected data-box=\"x y width height\""},
        {"art/ui/slice.svg", Svg(Block("b", "data-slice='6 0 6 0'")), ":2: expected a data-slice that fits"},
        {"art/ui/huge.svg", Svg(Block("c", "data-box='0 0 4089 1'")), ":2: expected at most 4088 pixels"},
        {"art/ui/blank.svg", Svg("<g class='piece' id='d'/>"), ":2: expected 'd' to paint something"},
        {"art/ui/nested.svg", Svg("<g>" + Block("e") + "</g>"), ":2: expected a piece to"},
        {"art/ui/id.svg", Svg("<g id='f'/>\n" + Block("f")), ":3: expected each id once"},
        {"art/ui/use.svg", Svg("<use href='#g'/>"), ":2: expected an id of this file, found '#g'"},
        {"art/ui/taken.svg", Svg(Block("good")), ":2: expected each sprite of an atlas once"},
        {"art/ui/across.svg", Svg(Block("h", "data-gradient='x'")), ":2: expected a data-gradient of y"},
        {"art/ui/striped.svg",
         Svg("<g class='piece' id='i' data-gradient='y'><rect width='4' height='8' fill='red'/>"
             "<rect x='4' width='4' height='8' fill='blue'/></g>"),
         ":2: expected each row of 'i' to be one colour"},
        {"streaming/Resources/badge.svg", Svg("<rect width='10' height='10'/>"),
         ":1: expected no folder named Resources"},
        {"streaming/maps/OldResources/veil.png", "", ":1: expected no folder named Resources, or ending in"},
    };
    Write("a/good.yaml", "a: 1");
    Write("art/ui/good.svg", Svg(Block("good")));
    for (const auto& c : cases)
        Write(c.path, c.text);

    // All faults are reported by a single bake, and again by the next one: a file that failed must
    // not be remembered as done.
    for (int run = 0; run < 2; ++run) {
        const std::string errors = fmt::format("{}", fmt::join(Bake().errors, "\n"));
        for (const auto& c : cases)
            EXPECT_THAT(errors, HasSubstr(std::string("content/") + c.path + c.error));
    }
    EXPECT_TRUE(Has("Resources/a/good.data"));
}

TEST_F(ContentBake, KeepsWhatIsBakedWhenTheContentFolderIsWrong) {
    Write("a/good.yaml", "a: 1");
    Bake();
    // A missing folder could look like one whose files were all deleted, and cleaning up after
    // that would empty the baked folder. The bake has to stop with an error before it removes
    // anything.
    EXPECT_THAT(BakeContent(content / "typo", baked.Path(), "1").errors, ElementsAre(StartsWith(content / "typo")));
    EXPECT_TRUE(Has("Resources/a/good.data"));
}

} // namespace
} // namespace bake
