/*
 * Loads the texture of one path from one of three sources. The base class keeps the state, the
 * texture and the waiting callbacks, while the subclasses only fetch. Both kinds of load end in
 * Finish, which stores the result and answers everyone waiting.
 */
#include "core/textures/TextureProvider.h"

#include "core/CustomDebug.h"
#include "core/assets/AsyncOperationExtension.h"

using namespace engine;

namespace {

class TextureProviderResources final : public TextureProvider {
    using TextureProvider::TextureProvider;

    Ref<Texture> Fetch(TextureFormat) override { return Resources::Load<Texture>(url); }

    void FetchAsync(TextureFormat, TextureCallback done) override {
        Resources::LoadAsync(url, [done](Ref<Object> loaded) { done(loaded.As<Texture>()); });
    }
};

class TextureProviderStream final : public TextureProvider {
    using TextureProvider::TextureProvider;

    Ref<Texture> Fetch(TextureFormat format) override { return TextureHelper::LoadImageToTexture(url, format); }

    void FetchAsync(TextureFormat format, TextureCallback done) override {
        TextureHelper::LoadImageToTextureAsync(url, done, format);
    }
};

// Load is overridden because the base version would hand the null from Fetch to Finish, which
// would reset the state and answer the waiting callbacks with none.
class TextureProviderWWW final : public TextureProvider {
    using TextureProvider::TextureProvider;

    // Leaves a download under way alone.
    Ref<Texture> Load(TextureFormat format) override { return IsLoaded() ? GetTexture() : Fetch(format); }

    Ref<Texture> Fetch(TextureFormat) override {
        CustomDebug::LogError("TextureProviderWWW.Load : cant load instatly from WWW");
        return nullptr;
    }

    void FetchAsync(TextureFormat, TextureCallback done) override {
        const UrlLoader request(url);
        // The lambda holds copies of the request and the path, so it does not depend on the
        // provider itself.
        AsyncOperationExtension::StartRoutine(request, [request, done, path = url] {
            const Ref<Texture> downloaded = Texture::CreateFromPng(request.Bytes());
            if (!downloaded)
                CustomDebug::LogError("Can't download texture by url : " + path + "\n" + request.Error());
            done(downloaded);
        });
    }
};

} // namespace

std::shared_ptr<TextureProvider> TextureProvider::Create(std::string url, TextureDataSource source) {
    switch (source) {
    case TextureDataSource::WWW: return std::make_shared<TextureProviderWWW>(std::move(url));
    case TextureDataSource::Resources: return std::make_shared<TextureProviderResources>(std::move(url));
    case TextureDataSource::StreamingAssets: return std::make_shared<TextureProviderStream>(std::move(url));
    }
    return nullptr;
}

Ref<Texture> TextureProvider::Load(TextureFormat format) {
    // During an asynchronous load this fetches at once, and Finish answers those waiting with the
    // result.
    if (!IsLoaded())
        Finish(Fetch(format));
    return texture;
}

void TextureProvider::LoadAsync(TextureFormat format, TextureCallback callback) {
    if (IsLoaded()) {
        callback(texture);
        return;
    }
    // The callback is queued before the fetch starts, since the StreamingAssets source calls back
    // before FetchAsync returns.
    callbacks.AddCallback(url, std::move(callback));
    // Sets the state and tests the old one in a single step: only the first caller starts a fetch,
    // later ones just wait for it.
    if (std::exchange(state, TextureState::Loading) == TextureState::Loading)
        return;
    // Holding itself keeps the provider alive until the fetch ends; this needs an object owned by
    // a shared_ptr, as Create makes.
    FetchAsync(format, [self = shared_from_this()](Ref<Texture> result) {
        // A result that arrives when nothing is in progress is released, unless it is the very
        // texture in use.
        if (self->InProgress())
            self->Finish(result);
        else if (result != self->texture)
            Resources::Release(result); // called off, or overtaken by a Load
    });
}

void TextureProvider::UnloadTexture() {
    // Must come before Finish, which overwrites the reference.
    Resources::Release(texture);
    Finish(nullptr);
}

// State and texture are set before the callbacks run, so a callback that asks again gets the
// loaded texture at once or, after a failure, can start a new fetch.
void TextureProvider::Finish(Ref<Texture> result) {
    texture = result;
    state = result ? TextureState::Loaded : TextureState::NotLoaded;
    callbacks.Call(url, result);
}
