/*
 * Puts a white quad before the camera of the World layer, then looks for its texture among the
 * batches of a freshly built frame.
 */
#include "support/game/WorldMarker.h"

#include "engine/host/Screen.h"
#include "engine/render/Camera.h"

#include <algorithm>

using namespace engine;

WorldMarker::WorldMarker(TestWorld& world) : marker(world.Spawn<MeshRenderer>("{layer: World, MeshRenderer: {}}")) {
    const Ref<Camera> camera = Camera::ForLayer(Layer::World);
    // Half the screen size is its centre, and 100 is the depth given to the conversion. The camera
    // must exist before the marker is made.
    marker->GetTransform()->SetPosition(camera->ScreenToWorldPoint(Vector3(Screen::Size() / 2, 100)));
    marker->mesh = std::make_shared<Mesh>();
    marker->mesh->AddQuad({-50, -50, 100, 100}, {0, 0, 1, 1}, Color32::From(Color::White()));
    marker->mesh->RecalculateBounds();
    marker->material = Resources::Create<Material>();
    // The texture is created for this marker, so comparing its address in IsDrawn is enough to
    // recognise the batch.
    marker->material->texture = Texture::Create({1, 1, {Color32::From(Color::White())}});
}

bool WorldMarker::IsDrawn() {
    const Texture* picture = marker->material->texture.Get();
    return std::ranges::any_of(frame.Build().Batches(),
                               [&](const DrawList::Batch& batch) { return batch.texture == picture; });
}
