#pragma once

#include "core/singletons/SingletonComponent.h"
#include "core/text/StringTable.h"

namespace engine {
class BitmapFont;
class TextResource;
} // namespace engine

ENGINE_ENUM(SystemLanguage, Unknown, English, Chinese, French, German, Italian, Japanese, Korean, Portuguese, Russian,
            Spanish, Turkish);

// The texts and fonts of one language.
struct LanguageAsset {
    static void Describe(engine::Fields<LanguageAsset>& fields);
    bool operator==(const LanguageAsset&) const = default;

    std::vector<SystemLanguage> languages;
    engine::Ref<engine::TextResource> fontsAsset; // one font name a line
    std::string textAsset;                        // the path of a CSV resource, or of a folder of them
    std::string languageName;
};

// The string table and the fonts of the current language.
class LocalisationManager : public SingletonComponent<LocalisationManager> {
public:
    using Fonts = std::vector<engine::Ref<engine::BitmapFont>>;

    static void Describe(engine::Fields<LocalisationManager>& fields);

    static inline engine::Event<> OnLanguageChanged;

    // The source itself when it is no key, or when there is no manager.
    static std::string LocalizedStringOrSource(std::string_view source);
    // The key itself when the table lacks it.
    std::string GetTextByKey(std::string_view key);
    const StringTable& AllTexts();

    const std::string& KeysFile() const { return keysFile; }
    void SetKeysFile(std::string path);

    // To the default language when no asset serves this one.
    void ChangeLanguage(SystemLanguage language);
    const std::string& CurrentLanguageAssetLanguageName() const { return currentLanguageAsset.languageName; }
    const std::vector<SystemLanguage>& CurrentLanguageAssetLanguages() const { return currentLanguageAsset.languages; }

    // A label in the n-th default font is shown in the n-th current one.
    const Fonts& DefaultLanguageFonts() const { return defaultLanguageFonts; }
    const Fonts& CurrentLanguageFonts() const { return currentLanguageFonts; }
    // A shorter list than the default language's is filled up with its last font.
    void SetCurrentLanguageFonts(Fonts fonts);

protected:
    void Awake() override;

private:
    const LanguageAsset& AssetFor(SystemLanguage language) const;
    Fonts FontsOf(const LanguageAsset& asset) const;

    std::string keysFile; // by default the default language's
    LanguageAsset defaultLanguageAsset;
    std::vector<LanguageAsset> otherLanguagesAssets;
    Fonts fontsData;

    std::optional<StringTable> allTexts;
    LanguageAsset currentLanguageAsset;
    Fonts defaultLanguageFonts;
    Fonts currentLanguageFonts;
};
