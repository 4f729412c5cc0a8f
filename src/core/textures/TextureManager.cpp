/*
 * Loads pictures through a registered external loader or, when there is none, from installed files
 * and AssetStreaming. Asynchronous loads that must wait return a blank texture at once and later
 * fill that same texture, so callers can keep their reference. The external loader's callbacks
 * only write to Reports; a routine for each texture polls it once a frame and does the texture
 * work itself. The handles map remembers what must go back to the loader on unload.
 */
#include "core/textures/TextureManager.h"

#include "core/CustomDebug.h"
#include "core/assets/Asset.h"
#include "core/assets/AsyncOperationExtension.h"
#include "core/assets/PathUtils.h"
#include "engine/base/WorldLocal.h"

#include <algorithm>
#include <mutex>

using namespace engine;

namespace {

using NativeHandle = ITextureLoader::NativeHandle;

constexpr int PLACEHOLDER_SIZE = 4;

// What the external loader has finished, null for a failure, until the main loop takes it. The only state of the game
// that another thread touches.
class Reports {
public:
    void Put(NativeHandle id, NativeHandle result) {
        const std::lock_guard lock(mutex);
        results[id] = result;
    }

    std::optional<NativeHandle> Take(NativeHandle id) {
        const std::lock_guard lock(mutex);
        // Extracting removes the entry, so each report is taken once. An empty optional means
        // nothing has arrived yet, while a null inside it means the load failed.
        const auto result = results.extract(id);
        return result ? std::optional(result.mapped()) : std::nullopt;
    }

private:
    std::mutex mutex;
    std::map<NativeHandle, NativeHandle> results;
};

struct External {
    std::shared_ptr<ITextureLoader> loader;
    std::shared_ptr<Reports> reports;              // made when the loader is initialised
    std::map<std::uint64_t, NativeHandle> handles; // by texture
};

WorldLocal<External> external;

ITextureLoader* InitializedLoader() {
    // The presence of reports also marks the loader as initialised, so Init runs once for each
    // registered loader, at its first use.
    if (external->loader && !external->reports) {
        const auto reports = external->reports = std::make_shared<Reports>();
        // The callbacks share ownership of the reports instead of going through external, so a
        // late call from another thread still finds them after the loader has been replaced.
        external->loader->Init([reports](NativeHandle id, NativeHandle loaded) { reports->Put(id, loaded); },
                               [reports](NativeHandle id, NativeHandle) { reports->Put(id, nullptr); });
    }
    return external->loader.get();
}

Ref<Texture> Blank(int width = PLACEHOLDER_SIZE, int height = PLACEHOLDER_SIZE) {
    // Sizes may come from the caller or the loader, so zero and negative ones are raised to 1. The
    // pixel count is then multiplied as size_t, which avoids overflowing int.
    width = std::max(width, 1);
    height = std::max(height, 1);
    return Texture::Create({width, height, std::vector(std::size_t(width) * height, Color32::From(Color::Black()))});
}

Ref<Texture> Holding(NativeHandle handle, Ref<Texture> texture) {
    external->handles[texture.Id()] = handle;
    return texture;
}

// The parameters are taken by value because the routine outlives the call that starts it.
Routine FillWhenReported(Ref<Texture> texture, NativeHandle id, std::shared_ptr<Reports> reports) {
    std::optional<NativeHandle> result;
    // Stops without a result only when the texture is gone, which is why the texture is tested
    // first below, before the optional is read.
    while (!(result = reports->Take(id)) && texture)
        co_await Wait::NextFrame();
    // The reported handle may differ from the id, so it replaces the id in the map before its
    // pixels are used. On a null report the texture stays blank.
    if (texture && *result)
        Holding(*result, texture)->SetPixels(**result);
}

void LogUnreadable(const std::string& imagePath) {
    CustomDebug::LogWarning("Can't load image " + imagePath);
}

} // namespace

void TextureManager::RegisterLoader(std::shared_ptr<ITextureLoader> newLoader) {
    if (!newLoader)
        return;
    // Deinit is called only on a loader that was initialised. The assignment also empties the
    // reports and handles, so the new loader is initialised when next needed.
    if (external->reports)
        external->loader->Deinit();
    *external = {std::move(newLoader)};
}

Ref<Texture> TextureManager::LoadTexture(const std::string& imagePath, bool doMipMaps) {
    Ref<Texture> texture;
    // A registered loader is the sole source: if it fails, the installed and streamed files are
    // not tried, and the blank texture is returned.
    if (ITextureLoader* loader = InitializedLoader()) {
        if (const NativeHandle handle =
                loader->GetInfo(imagePath).exist ? loader->LoadTexture(imagePath, doMipMaps) : nullptr)
            texture = Holding(handle, Texture::Create(*handle));
    } else if (const std::optional<std::string> installed = PathUtils::InstalledFile(imagePath)) {
        return Texture::LoadInstalled(*installed);
    } else if (const AssetStreaming::Request file = AssetStreaming(imagePath).GetWWW()) {
        texture = Texture::CreateFromPng(file->Bytes());
    }
    if (texture)
        return texture;
    LogUnreadable(imagePath);
    return Blank();
}

Ref<Texture> TextureManager::LoadTextureAsync(const std::string& imagePath, bool doMipMaps, int preloadWidth,
                                              int preloadHeight) {
    if (ITextureLoader* loader = InitializedLoader()) {
        const TextureInfo info = loader->GetInfo(imagePath);
        const NativeHandle id = info.exist ? loader->LoadTextureAsync(imagePath, doMipMaps) : nullptr;
        if (!id)
            return Blank();
        // The blank already has the final picture's size. Recording the id now lets UnloadTexture
        // give it back even before the report arrives.
        const Ref<Texture> texture = Holding(id, Blank(info.width, info.height));
        AsyncOperationExtension::StartRoutine(FillWhenReported(texture, id, external->reports));
        return texture;
    }
    if (const std::optional<std::string> installed = PathUtils::InstalledFile(imagePath))
        return Texture::LoadInstalled(*installed); // it reads no more than the ends of the file yet
    const Ref<Texture> texture = Blank(preloadWidth, preloadHeight);
    const auto fill = [texture, imagePath](const AssetStreaming::Request& file) {
        if (std::optional<Image> image = file ? Image::DecodePng(file->Bytes()) : std::nullopt)
            texture->SetPixels(std::move(*image));
        else
            LogUnreadable(imagePath);
    };
    AssetStreaming(imagePath).GetWWWAsync({texture, fill});
    return texture;
}

void TextureManager::UnloadTexture(Ref<Texture> texture) {
    // Textures from other sources have no entry here. An entry is made only after a loader was
    // found, so the loader needs no null check.
    if (const auto held = external->handles.extract(texture.Id()))
        external->loader->ReleaseTexture(held.mapped());
    Resources::Release(texture);
}
