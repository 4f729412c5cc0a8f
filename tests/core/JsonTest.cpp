/*
 * Checks JSON reading and writing through Record, whose fields cover the kinds of value to
 * convert, and mostly compares exact text. Reading has three outcomes that the tests keep apart: a
 * misfit that is forgiven, malformed text that gives none, and a value that throws. The last test
 * feeds randomly damaged text to the JSON and CSV readers and checks rules that must hold for
 * whatever comes out.
 */
#include "core/json/JsonConvert.h"

#include "core/json/Serialization.h"
#include "core/meshes/Grid.h"
#include "core/text/CSVReader.h"
#include "engine/base/Guid.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "engine/time/DateTime.h"
#include "support/TestWorld.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;
using namespace JsonConvert;

namespace {

ENGINE_ENUM(Mood, Calm = 1, Cross = 2);

struct Record {
    // The order of these calls is the order in which members are written, so moving one breaks the
    // round trip of FULL_RECORD.
    static void Describe(Fields<Record>& fields) {
        fields.Add("a", &Record::a);
        fields.Add("b", &Record::b);
        fields.Add("c", &Record::c);
        fields.Add("moods", &Record::moods);
        fields.Add("byId", &Record::byId);
        fields.Add("when", &Record::when);
        fields.Add("curve", &Record::curve);
        fields.Add("id", &Record::id);
    }

    // Plain fields such as a and c appear in every output with their defaults, while an empty
    // optional is left out. That is why the short expected texts still hold "c":0.5.
    int a = 1;
    std::optional<std::string> b;
    float c = 0.5f;
    std::optional<std::vector<Mood>> moods;
    std::optional<std::map<int, std::string>> byId;
    std::optional<DateTime> when;
    std::optional<Curve> curve;
    std::optional<Guid> id;
};

// Must be exactly what the writer produces, down to the bare integer key, the lower-case escapes
// and the order of the curve's members, because the round trip compares whole strings.
const std::string FULL_RECORD =
    R"({"a":-3,"b":"caf\u00e9\t/\"\ud83d\udc27","c":1E+07,"moods":[1,2],"byId":{5:"x"},)"
    R"("when":{"__type":"DateTime","iso":"2026-06-01T12:00:00Z"},"curve":{"__type":"AnimationCurve","keys":[)"
    R"({"inTangent":1,"outTangent":2,"inWeight":0,"outWeight":0,"weightedMode":0,"time":0.25,"value":4}]},)"
    R"("id":"01234567-89ab-cdef-0123-456789abcdef"})";

// Rows in the quoting of the game's tables, with a comment row and an unfinished last row.
const std::string TABLE = "key,text\nhi,\"Hi\",\"\" you\nsay,\"\"quoted\"\"!\n[@comment],x\r\nlast,";

std::string Rewritten(const std::string& json) {
    return SerializeObject(DeserializeObject<Record>(json));
}

// Stops early once the text is empty, as there is nothing left to damage.
std::string Mutated(std::string text, RandomSource& random) {
    // Mostly characters with a meaning in JSON, plus two bytes that break UTF-8: 0xff is never
    // valid and 0xc3 needs a continuation byte.
    constexpr std::string_view TROUBLE = "{}[],:\"\\u-.eE0d8 \n\xff\xc3";
    for (int edits = random.RangeInt(1, 6); edits > 0 && !text.empty(); --edits) {
        const int at = random.RangeInt(0, static_cast<int>(text.size()));
        const char c = TROUBLE[random.RangeInt(0, static_cast<int>(TROUBLE.size()))];
        // Replaces a few characters, or now and then the whole rest, with a short run of c. Either
        // length may be zero, so an edit can also insert, delete or cut off the end.
        text.replace(at, random.RangeInt(0, 20) == 0 ? text.npos : random.RangeInt(0, 3), random.RangeInt(0, 3), c);
    }
    return text;
}

} // namespace

TEST(Json, ReadsEveryFormAndWritesItBackTheSame) {
    TestWorld world;
    world.devices.clock.SetZoneOffset(TimeSpan::FromHours(2));
    const Record record = DeserializeObject<Record>(FULL_RECORD).value();
    EXPECT_EQ(record.b, "café\t/\"🐧");
    // Noon UTC read in a zone two hours ahead; writing turns it back into the same UTC text.
    EXPECT_EQ(record.when->Hour(), 14);
    EXPECT_EQ(record.curve->keys.at(0), (Curve::Key{0.25f, 4, 1, 2}));
    EXPECT_EQ(SerializeObject(record), FULL_RECORD);
}

TEST(Json, WritesFloatsInTheShortestFormThatReadsBack) {
    // A third needs nine digits to read back as the same float, 0.00001 switches to an exponent,
    // and negative zero loses its sign.
    EXPECT_EQ(SerializeObject(std::vector{0.1f, 1.0f / 3, 0.0001f, 0.00001f, 1234567.0f, -0.0f}),
              "[0.1,0.333333343,0.0001,1E-05,1234567,0]");
    EXPECT_EQ(SerializeObject(0.1 + 0.2), "0.30000000000000004");
}

TEST(Json, ForgivesMembersThatDoNotFit) {
    // A fraction for an integer gives 0, whereas a string or null leaves the default. One bad
    // element drops the whole list, unknown members are skipped with all they contain, and text
    // after the closing brace is ignored.
    const std::pair<std::string, std::string> cases[] = {
        {R"({"a":1.5})", R"({"a":0,"c":0.5})"},
        {R"({"a":"7","b":7,"c":null,"moods":[true]})", R"({"a":1,"c":0.5})"},
        {R"({"x":{"y":[1,{"a":9}]},"a":2} and the rest)", R"({"a":2,"c":0.5})"},
        {R"({"b":"","moods":["Cross"],"byId":{"7":"q"}})", R"({"a":1,"b":"","c":0.5,"moods":[2],"byId":{7:"q"}})"},
    };
    for (const auto& [json, expected] : cases)
        EXPECT_EQ(Rewritten(json), expected) << json;
}

TEST(Json, ReadsMalformedTextAsNone) {
    // The last text is well formed but nested 100,000 deep; it must come back as none rather than
    // exhaust the stack.
    for (const std::string& json : std::vector<std::string>{"", "null", "[1:2]", "[1", R"({"a" 1})", R"({"a":1)", "wat",
                                                            std::string(100000, '[') + std::string(100000, ']')})
        EXPECT_FALSE(DeserializeObject<JsonValue>(json)) << json.substr(0, 20);
}

TEST(Json, ThrowsForWhatCannotBeTheValue) {
    // These are well-formed texts with the wrong content. An unknown enum name throws, unlike the
    // element of a wrong type that is forgiven above.
    for (const char* json : {"[1]", R"({"moods":["Giddy"]})", R"({"when":{"__type":"DateTime"}})",
                             R"({"byId":{"five":"x"}})", R"({"id":"?"})"}) {
        EXPECT_THROW(DeserializeObject<Record>(json), Pelajson::JsonError) << json;
        EXPECT_FALSE(TryDeserializeObject<Record>(json)) << json;
    }
}

TEST(Json, CarriesChangedFieldsFromOneComponentToAnother) {
    TestWorld world;
    const auto plain = world.Add<Grid>();
    // The second component supplies the values: applying the single difference gives the plain
    // grid a width of 5.
    const auto changes =
        Serialization::SerializeUtility::DiffFields(*plain, *world.Spawn<Grid>("Grid: {cellWidth: 5}"));
    ASSERT_EQ(changes.size(), 1u);
    changes[0].ApplyValue(*plain);
    EXPECT_EQ(plain->cellWidth, 5);
}

TEST(Readers, SurviveDamagedText) {
    TestWorld world;
    // The fixed seed makes each run damage the texts in the same way, so a failure can be
    // repeated.
    RandomSource random(7);
    for (int i = 0; i < 5000; ++i) {
        const std::string text = Mutated(FULL_RECORD, random);
        // The result is ignored; the call passes by returning without a crash or an exception.
        TryDeserializeObject<Record>(text);
        const std::string once = SerializeObject(DeserializeObject<JsonValue>(text));
        // Damaged text need not come back as it was, but what was written from it must be stable
        // when read and written again.
        ASSERT_EQ(SerializeObject(DeserializeObject<JsonValue>(once)), once) << text;
        const CSVReader::Grid grid = CSVReader::SplitCsvGrid(text);
        ASSERT_FALSE(grid.At(grid.Columns() - 1, 0)) << text;

        const std::string table = Mutated(TABLE, random);
        const CSVReader::Grid rows = CSVReader::SplitCsvGrid(table);
        // Two more rows than line breaks at most: one for an unfinished last line and one for the
        // empty row that ends the grid.
        ASSERT_LE(rows.Rows(), static_cast<std::size_t>(std::ranges::count(table, '\n')) + 2) << table;
        ASSERT_FALSE(rows.At(0, rows.Rows() - 1)) << table;
    }
}
