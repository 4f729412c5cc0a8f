#pragma once

#include "core/scheduling/CallbackCache.h"
#include "core/textures/TextureHelper.h"

enum class TextureDataSource { WWW = 1, Resources, StreamingAssets };
enum class TextureState { NotLoaded, Loading, Loaded };

// The texture of one path, loaded once for all who ask.
class TextureProvider : public std::enable_shared_from_this<TextureProvider> {
public:
    // Null for an unknown source.
    static std::shared_ptr<TextureProvider> Create(std::string url, TextureDataSource source);
    explicit TextureProvider(std::string url) : url(std::move(url)) {}
    virtual ~TextureProvider() = default;

    engine::Ref<engine::Texture> GetTexture() const { return texture; }
    bool IsLoaded() const { return state == TextureState::Loaded; }
    bool InProgress() const { return state == TextureState::Loading; }

    virtual engine::Ref<engine::Texture> Load(TextureFormat format);
    // Always calls back: with none when the load fails, or is called off by UnloadTexture.
    void LoadAsync(TextureFormat format, TextureCallback callback);
    void UnloadTexture();

protected:
    virtual engine::Ref<engine::Texture> Fetch(TextureFormat format) = 0;
    virtual void FetchAsync(TextureFormat format, TextureCallback done) = 0;

    const std::string url;

private:
    void Finish(engine::Ref<engine::Texture> result);

    engine::Ref<engine::Texture> texture;
    TextureState state = TextureState::NotLoaded;
    CallbackCache<engine::Ref<engine::Texture>> callbacks;
};
