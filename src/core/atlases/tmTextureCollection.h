#pragma once

#include "core/assets/AssetLink.h"
#include "core/atlases/tmSettings.h"
#include "core/textures/TextureHelper.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

// One texture inside an atlas.
struct tmTextureDefenition {
    static void Describe(engine::Fields<tmTextureDefenition>& fields);

    // Without its place in the atlas.
    tmTextureDefenition Copy() const;
    // The place, corrected by the offset.
    engine::Rect Area() const;

    std::string textureName;
    std::string textureGuid;
    std::string assetGuid;
    engine::Rect uv;
    engine::Rect offset; // its centre moves the centre, and its size adds to the size
};

struct tmAtlasImportSettings {
    static void Describe(engine::Fields<tmAtlasImportSettings>& fields);

    TextureFormat format = TextureFormat::RGBA32;
};

// The textures of an atlas.
class tmTextureCollectionBase : public engine::Resource {
public:
    static void Describe(engine::Fields<tmTextureCollectionBase>& fields);

    // Null when there is none.
    const tmTextureDefenition* GetTextureDefenitionByID(std::string_view id) const;
    const tmTextureDefenition* GetTextureDefenitionByName(std::string_view name) const;

    std::vector<tmTextureDefenition> textureDefenitions;
    std::string collectionGuid;
    tmAtlasImportSettings importSettings;
    bool useStreamingAssets = false; // the picture is a loose file, not a resource
};

struct tmTextureCollectionPlatformRef {
    static void Describe(engine::Fields<tmTextureCollectionPlatformRef>& fields);

    std::string collectionName;
    std::string collectionGuid;
    tmPlatform platform;
};

// An atlas in general, and the platforms that it has been prepared for.
class tmTextureCollection : public tmTextureCollectionBase {
public:
    static void Describe(engine::Fields<tmTextureCollection>& fields);

    std::vector<tmTextureCollectionPlatformRef> platforms;
};

// The atlas of one platform. Its picture is loaded while any render uses it.
class tmTextureCollectionPlatform : public tmTextureCollectionBase {
public:
    static void Describe(engine::Fields<tmTextureCollectionPlatform>& fields);

    // A render counts once.
    void Add(engine::Handle render);
    void Remove(engine::Handle render);
    int RetainCount() const { return static_cast<int>(renderRefs.size()); }

    engine::Ref<engine::Texture> Atlas() const { return atlas; }
    void LoadTexture();
    // At the end of the frame, unless it has a user again by then.
    void UnloadTexture();

private:
    std::string TexturePath() const;
    void TextureDidLoaded(engine::Ref<engine::Texture> texture);
    engine::Routine UnloadAtEndOfFrame();

    tmPlatform platform;
    std::string assetPath;

    engine::Ref<engine::Texture> atlas;
    engine::RoutineHandle unloading;
    std::vector<engine::Handle> renderRefs;
};

// Finds an atlas by its identifier: it is the resource "tmResources/tm" + identifier + postfix.
class tmResourceCollectionLink : public engine::Resource {
public:
    static void Describe(engine::Fields<tmResourceCollectionLink>& fields);

    engine::Ref<tmTextureCollectionPlatform> collection;
};

// Names the combined version of its object.
class tmStaticBatchedSceneObject : public engine::Component {
public:
    static void Describe(engine::Fields<tmStaticBatchedSceneObject>& fields);

    const AssetLink& StaticLink() const { return staticLink; }

private:
    AssetLink staticLink;
};
