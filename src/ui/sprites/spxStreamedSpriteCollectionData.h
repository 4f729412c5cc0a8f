#pragma once

#include "ui/sprites/spxSpriteCollectionData.h"

// An atlas whose pages are loose files, which can be replaced without a bake.
class spxStreamedSpriteCollectionData : public spxSpriteCollectionData {
public:
    static void Describe(engine::Fields<spxStreamedSpriteCollectionData>& fields);
    void Validate(engine::ContentCheck& check) const override;

protected:
    void OnLoaded() override;

private:
    engine::Ref<engine::Texture> LoadPage(std::size_t page) const;

    std::vector<std::string> streamingTextures; // by page, below the folder of loose files
    bool textureLoadAsync = false;
    std::vector<int> widthTextures; // of the black that stands in until a page has arrived
    std::vector<int> heightTextures;
};
