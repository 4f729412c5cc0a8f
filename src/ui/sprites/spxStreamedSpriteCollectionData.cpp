/*
 * Fills the pages of an atlas with textures loaded from separate files. Once the atlas is loaded,
 * OnLoaded() fetches each page through LoadPage(), at once or in the background, and hands it to
 * the page's materials.
 */
#include "ui/sprites/spxStreamedSpriteCollectionData.h"

#include "core/assets/PathUtils.h"
#include "core/textures/TextureManager.h"
#include "engine/assets/ContentCheck.h"

using namespace engine;

namespace {

// Width and height, in place of sizes that the content does not give for every page.
constexpr int DEFAULT_PRELOAD_SIZE = 4;

} // namespace

void spxStreamedSpriteCollectionData::Describe(Fields<spxStreamedSpriteCollectionData>& fields) {
    using Self = spxStreamedSpriteCollectionData;
    fields.Base<spxSpriteCollectionData>();
    fields.Add("streamingTextures", &Self::streamingTextures);
    fields.Add("textureLoadAsync", &Self::textureLoadAsync);
    fields.Add("widthTextures", &Self::widthTextures);
    fields.Add("heightTextures", &Self::heightTextures);
}

// A sprite's page is an index into streamingTextures, so each one must have a file there.
void spxStreamedSpriteCollectionData::Validate(ContentCheck& check) const {
    for (const SpriteDefinition& sprite : Sprites())
        check.Require(sprite.page >= 0 && sprite.page < std::ssize(streamingTextures),
                      "streamingTextures lacks the page of " + sprite.name);
}

void spxStreamedSpriteCollectionData::OnLoaded() {
    spxSpriteCollectionData::OnLoaded();
    for (std::size_t page = 0; page < streamingTextures.size(); ++page) {
        const Ref<Texture> texture = LoadPage(page);
        // The blends have separate materials, and all three must show the same page, whichever one
        // a sprite asks for.
        for (const Blend blend : {Blend::Straight, Blend::Premultiplied, Blend::Additive})
            MaterialOf({.page = static_cast<int>(page)}, blend)->texture = texture;
    }
}

Ref<Texture> spxStreamedSpriteCollectionData::LoadPage(std::size_t page) const {
    const std::string path = PathUtils::GetStreamingAssetsFile(streamingTextures[page]);
    if (!textureLoadAsync)
        return TextureManager::LoadTexture(path);
    // A list counts only if it has one size for each page. With three pages and two widths, all
    // three pages get the default width. Widths and heights are judged separately.
    const auto preloadSize = [&](const std::vector<int>& sizes) {
        return sizes.size() == streamingTextures.size() ? sizes[page] : DEFAULT_PRELOAD_SIZE;
    };
    return TextureManager::LoadTextureAsync(path, false, preloadSize(widthTextures), preloadSize(heightTextures));
}
