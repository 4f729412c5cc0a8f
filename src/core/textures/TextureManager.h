#pragma once

#include "engine/render/Texture.h"

#include <functional>

class ITextureLoader;

// Loads pictures that are in no atlas. It always answers a texture: a small blank one when the load fails. But a
// loose picture of the install that is damaged throws a DamagedInstall, now or when it is drawn.
class TextureManager {
public:
    struct TextureInfo {
        bool exist = false;
        int width = 0;
        int height = 0;
    };

    // Hands all later loads to this loader. Null is ignored.
    static void RegisterLoader(std::shared_ptr<ITextureLoader> newLoader);

    // The path is a file's, or a "file://" address.
    static engine::Ref<engine::Texture> LoadTexture(const std::string& imagePath, bool doMipMaps = false);
    // Black, and of the preload size, until the picture has arrived. A picture of the install is there at once.
    static engine::Ref<engine::Texture> LoadTextureAsync(const std::string& imagePath, bool doMipMaps, int preloadWidth,
                                                         int preloadHeight);
    // Frees it. Accepts none.
    static void UnloadTexture(engine::Ref<engine::Texture> texture);
};

// A loader from outside the game. Its handles point at pixels of its own, which last until they are released.
class ITextureLoader {
public:
    using NativeHandle = const engine::Image*;
    // With the handle given out earlier, and the one to use from now on. May be called on any thread.
    using Callback = std::function<void(NativeHandle id, NativeHandle newHandle)>;

    virtual ~ITextureLoader() = default;

    virtual void Init(Callback callbackLoad, Callback callbackFail) = 0;
    virtual TextureManager::TextureInfo GetInfo(const std::string& imagePath) = 0;
    // Both give null on failure.
    virtual NativeHandle LoadTexture(const std::string& imagePath, bool doMipMaps) = 0;
    virtual NativeHandle LoadTextureAsync(const std::string& imagePath, bool doMipMaps) = 0;
    virtual void ReleaseTexture(NativeHandle texturePointer) = 0;
    virtual void Deinit() = 0;
};
