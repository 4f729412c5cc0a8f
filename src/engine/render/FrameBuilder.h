#pragma once

#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"

#include <unordered_map>

namespace engine {

class Camera;

// Puts what the cameras see into a draw list, in draw order, with the immediate-mode controls on top. What lies under
// something that covers a camera's whole view is left out, but for the fill and the pictures that it wants.
// Keep one: it allocates nothing once it has seen a frame of the same size.
class FrameBuilder {
public:
    // Good until the next call, or until a texture in it is released.
    const DrawList& Build();

private:
    enum class Role { None, Renderer, Group };
    static constexpr int NO_GROUP = -1;

    // An enabled renderer or sorting group.
    struct Entry {
        const Sorted* sorted;
        Role role;
        Layer layer;
        int group; // the entry of the nearest group above it
        bool isQueued = false;
    };

    // An entry's place in one camera's order. The members of a group sort next to one another.
    struct Place {
        int group;
        SortingLayer sortingLayer;
        int sortingOrder;
        float nearness;
        int entry;

        auto operator<=>(const Place&) const = default;
    };

    void Gather(const Transform& transform, int group);
    Role RoleOf(const Component& component);
    void DrawView(const Camera& camera);
    void Queue(int index, const Projection& projection);
    void DrawGroup(int group);

    std::unordered_map<const RecordType*, Role> roles;
    std::vector<Entry> entries; // in tree order
    std::vector<Place> places;
    bool mayCover = false; // the view at hand is the whole screen
    DrawList list;
};

} // namespace engine
