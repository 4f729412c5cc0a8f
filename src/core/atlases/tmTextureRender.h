#pragma once

#include "core/atlases/tmTextureRenderBase.h"

class tmBatchObject;

// A texture render whose mesh may be batched.
class tmTextureRender : public tmTextureRenderBase {
public:
    // Its object's, added if need be.
    engine::Ref<tmBatchObject> BatchObject() const;
    void Rebuild() override;

protected:
    void OnDisable() override;
};

// Keeps the atlases of a batch loaded. The batch's mesh is made of parts that are remapped already.
class tmBatchRender : public tmTextureRenderBase {
protected:
    bool RemapsMesh() const override { return false; }
};

// For a mesh that is made anew each frame: its material, not its coordinates, picks the texture out of the atlas.
class tmParticleSystemRender : public tmTextureRenderBase {
public:
    static void Describe(engine::Fields<tmParticleSystemRender>& fields);

protected:
    bool RemapsMesh() const override { return false; }
    engine::Ref<engine::Material> MaterialInstance(std::string_view keySuffix) override;

private:
    bool useRenderQueue = false;
    int renderQueue = 0; // its sorting order
};
