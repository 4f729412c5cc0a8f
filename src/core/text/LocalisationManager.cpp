/*
 * Switches the game's texts and fonts between languages. Awake sets up the default language, and
 * ChangeLanguage picks an asset, swaps the table's path and the fonts, then tells the listeners.
 * The string table is loaded on first use and dropped when its path changes. Font lists are
 * matched by position, so their order and length matter.
 */
#include "core/text/LocalisationManager.h"

#include "core/text/CSVReader.h"
#include "core/utility/ArrayExtention.h"
#include "engine/sprites/BitmapFont.h"

using namespace engine;

void LanguageAsset::Describe(Fields<LanguageAsset>& fields) {
    fields.Add("languages", &LanguageAsset::languages);
    fields.Add("fontsAsset", &LanguageAsset::fontsAsset);
    fields.Add("textAsset", &LanguageAsset::textAsset).Required();
    fields.Add("languageName", &LanguageAsset::languageName);
}

void LocalisationManager::Describe(Fields<LocalisationManager>& fields) {
    fields.Add("keysFile", &LocalisationManager::keysFile);
    fields.Add("defaultLanguageAsset", &LocalisationManager::defaultLanguageAsset);
    fields.Add("otherLanguagesAssets", &LocalisationManager::otherLanguagesAssets);
    fields.Add("fontsData", &LocalisationManager::fontsData);
}

void LocalisationManager::Awake() {
    currentLanguageAsset = defaultLanguageAsset;
    // A path given in the data wins over the default language's own. It lasts until ChangeLanguage
    // picks another asset.
    if (keysFile.empty())
        keysFile = defaultLanguageAsset.textAsset;
    currentLanguageFonts = defaultLanguageFonts = FontsOf(defaultLanguageAsset);
    // Comes last, so that the manager is registered only once its path and fonts are ready. Until
    // then LocalizedStringOrSource finds no instance and returns its source.
    SingletonComponent::Awake();
}

std::string LocalisationManager::LocalizedStringOrSource(std::string_view source) {
    const Ref<LocalisationManager> manager = InstanceIfExist();
    return manager ? manager->GetTextByKey(source) : std::string(source);
}

std::string LocalisationManager::GetTextByKey(std::string_view key) {
    const std::string* text = AllTexts().Find(key);
    return text ? *text : std::string(key);
}

// The reference holds until SetKeysFile is given a different path, which discards the table.
const StringTable& LocalisationManager::AllTexts() {
    if (!allTexts)
        allTexts = StringTable::Load(keysFile);
    return *allTexts;
}

void LocalisationManager::SetKeysFile(std::string path) {
    if (path == keysFile)
        return;
    keysFile = std::move(path);
    allTexts.reset();
}

void LocalisationManager::ChangeLanguage(SystemLanguage language) {
    const LanguageAsset& asset = AssetFor(language);
    // Compares whole assets, so moving between two languages served by the same one reloads
    // nothing and raises no event.
    if (asset == currentLanguageAsset)
        return;
    currentLanguageAsset = asset;
    SetKeysFile(asset.textAsset);
    // An asset without a font list leaves the current fonts in place.
    if (asset.fontsAsset)
        SetCurrentLanguageFonts(FontsOf(asset));
    // Raised after the path and fonts are set, so that listeners read the new language.
    OnLanguageChanged.Raise();
}

void LocalisationManager::SetCurrentLanguageFonts(Fonts fonts) {
    if (fonts.empty())
        fonts = defaultLanguageFonts;
    else if (fonts.size() < defaultLanguageFonts.size())
        fonts.resize(defaultLanguageFonts.size(), ArrayExtention::LastObject(fonts));
    currentLanguageFonts = std::move(fonts);
}

const LanguageAsset& LocalisationManager::AssetFor(SystemLanguage language) const {
    const auto serves = [&](const LanguageAsset& asset) {
        return ArrayExtention::ArrayContains(asset.languages, language);
    };
    const auto other = std::ranges::find_if(otherLanguagesAssets, serves);
    // The default asset wins if it serves the language, even when another does too; among the
    // others the first match counts. The end test comes before the dereference.
    return serves(defaultLanguageAsset) || other == otherLanguagesAssets.end() ? defaultLanguageAsset : *other;
}

LocalisationManager::Fonts LocalisationManager::FontsOf(const LanguageAsset& asset) const {
    Fonts fonts;
    if (!asset.fontsAsset)
        return fonts;
    // The result follows the order of the lines, not that of fontsData. A name without a font adds
    // nothing, so those after it move up: A, an unknown name and C give A, C.
    for (const std::string& name : CSVReader::SplitCsvGridByRows(asset.fontsAsset->text)) {
        const auto font = std::ranges::find_if(fontsData, [&](Ref<BitmapFont> candidate) {
            // The line must match exactly, trailing spaces included: "Title" finds a font named
            // "Title" or "Title data". Empty references are passed over before their name is read.
            return candidate && (candidate->Name() == name || candidate->Name() == name + " data");
        });
        if (font != fontsData.end())
            fonts.push_back(*font);
    }
    return fonts;
}
