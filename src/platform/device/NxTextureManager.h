/*
 * Implements the texture loader interface with empty answers: lookups give a default description
 * and loads give null. Init stores two handlers, to which OnTextureLoad and OnTextureFail pass
 * their arguments.
 */
#pragma once

#include "core/textures/TextureManager.h"

// The Java half decodes no pictures, so its loader finds none and is never registered.
class NxTextureManager {
public:
    class NxTextureLoader final : public ITextureLoader {
    public:
        void Init(Callback callbackLoad, Callback callbackFail) override {
            load = std::move(callbackLoad);
            fail = std::move(callbackFail);
        }
        // Empty handlers replace the stored ones, so later reports are dropped by the checks
        // below.
        void Deinit() override { Init({}, {}); }

        TextureManager::TextureInfo GetInfo(const std::string&) override { return {}; }
        NativeHandle LoadTexture(const std::string&, bool) override { return nullptr; }
        // Returns null without running either handler, so a caller must not wait for one.
        NativeHandle LoadTextureAsync(const std::string&, bool) override { return nullptr; }
        void ReleaseTexture(NativeHandle) override {}

        void OnTextureLoad(NativeHandle id, NativeHandle pointer) const {
            if (load)
                load(id, pointer);
        }
        void OnTextureFail(NativeHandle id, NativeHandle pointer) const {
            if (fail)
                fail(id, pointer);
        }

    private:
        Callback load;
        Callback fail;
    };

    static void RuntimeInitialize() {}
};
