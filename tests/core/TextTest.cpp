/*
 * Checks the text helpers: splitting lines of CSV, looking up translations, and formatting numbers
 * and time spans. Only the translations need a TestWorld, which holds the text files as resources
 * defined in place; the other helpers are called directly and compared with literal results.
 */
#include "core/text/CSVReader.h"
#include "core/text/LocalisationManager.h"
#include "core/text/StringExtension.h"
#include "core/text/TimeSpanExtension.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(CSVReader, SplitsRowsByItsOwnQuoting) {
    // A comma splits even inside quotes that surround a cell, whereas `","` stands for a comma
    // within the cell and `""` for a single quote. A comma at the very end and a carriage return
    // stay in the last cell, and an empty line gives no cells at all.
    const std::pair<std::string, std::vector<std::string>> cases[] = {
        {"", {}},
        {"a,b\r", {"a", "b\r"}},
        {"a,b,", {"a", "b,"}},
        {R"(k,one"," two)", {"k", "one, two"}},
        {R"(k,say ""hi""!)", {"k", R"(say "hi"!)"}},
        {R"(k,"a,b")", {"k", R"("a)", R"(b")"}},
    };
    for (const auto& [line, cells] : cases)
        EXPECT_EQ(CSVReader::SplitCsvLine(line), cells) << line;
}

TEST(LocalisationManager, JoinsTheFilesOfALanguageAndSwitchesBetweenLanguages) {
    TestWorld world;
    world.Define("text/A/1", R"({class: TextResource, text: "hi,Hi%tag_comma%%tag_line%you\nno,[@comment]"})");
    world.Define("text/A/2", R"({class: TextResource, text: "hi,Again\nbye,Bye"})");
    world.Define("text/B", R"({class: TextResource, text: "bye,Salut"})");
    EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("bye"), "bye");
    const auto texts = world.Spawn<LocalisationManager>(R"(
LocalisationManager:
  defaultLanguageAsset: {languages: [English], textAsset: text/A}
  otherLanguagesAssets: [{languages: [French], textAsset: text/B}])");

    world.ExpectError("KEY ALLREADY EXISTS = hi");
    // Both files of text/A define this key, and the first one wins.
    EXPECT_EQ(texts->GetTextByKey("hi"), "Hi,\nyou");
    EXPECT_EQ(texts->GetTextByKey("no"), "no");
    texts->ChangeLanguage(SystemLanguage::French);
    EXPECT_EQ(LocalisationManager::LocalizedStringOrSource("bye"), "Salut");
    // No asset lists Korean, so the lookup goes back to the default language instead of staying
    // with French.
    texts->ChangeLanguage(SystemLanguage::Korean);
    EXPECT_EQ(texts->GetTextByKey("bye"), "Bye");
}

TEST(StringExtension, ShortensNumbersAndFillsFormats) {
    // 1034 loses its zero decimal, and numbers above a billion still count in M.
    EXPECT_EQ(StringExtension::GetShortNumberForm("999 1034 1234 12345/123456, 1234567 1234567890!"),
              "999 1k 1.2k 12.3k/123k, 1.2M 1234M!");
    // The inserted "{1}" is not filled in again, and places without an argument stay as they are.
    EXPECT_EQ(StringExtension::Format("{1}{0} {2} {x} {", {"{1}", "b"}), "b{1} {2} {x} {");
}

TEST(TimeSpanExtension, DropsDaysAndStopsAtZero) {
    EXPECT_EQ(TimeSpanExtension::ToHHMMSS(TimeSpan::FromMinutes(25 * 60 + 3)), "01:03:00");
    EXPECT_EQ(TimeSpanExtension::ToMMSS(TimeSpan::FromSeconds(3725)), "02:05");
    EXPECT_EQ(TimeSpanExtension::ToHHMM(TimeSpan::FromHours(-2)), "00:00");
}
