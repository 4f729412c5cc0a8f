/*
 * Builds a frame by walking the scene once, then sorting and drawing what each camera sees. Gather
 * lists the active renderers and groups as entries, and a group is known everywhere by its index
 * there. For each camera, DrawView queues the visible entries as places, sorts them, and lets
 * DrawGroup walk them recursively. Entries must therefore keep their positions until the last
 * camera is done.
 */
#include "engine/render/FrameBuilder.h"

#include "engine/host/ImmediateGui.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <cmath>

namespace engine {

const DrawList& FrameBuilder::Build() {
    entries.clear();
    for (const Ref<Transform>& root : Scene::Current().Roots())
        Gather(*root, NO_GROUP);

    list.Clear();
    for (const Ref<Camera>& camera : Camera::All())
        DrawView(*camera);
    ImmediateGui::Draw(list);
    return list;
}

void FrameBuilder::Gather(const Transform& transform, int group) {
    const SceneObject& object = *transform.Owner();
    if (!object.IsActiveInHierarchy())
        return;

    // A group takes in the renderers of its own object, wherever it stands among them.
    const auto components = std::span(object.Components()).subspan(1);
    // Groups go first so that the object's renderers find their index. As group is passed by
    // value, it reaches the children but not the siblings.
    for (const Role role : {Role::Group, Role::Renderer}) {
        for (const std::unique_ptr<Component>& component : components) {
            if (RoleOf(*component) != role || !component->IsActiveAndEnabled())
                continue;
            entries.push_back({static_cast<const Sorted*>(component.get()), role, object.GetLayer(), group});
            if (role == Role::Group)
                group = static_cast<int>(entries.size()) - 1;
        }
    }
    for (const Ref<Transform>& child : transform.Children())
        Gather(*child, group);
}

// Asked of every component in every frame, which is too often for a dynamic cast.
FrameBuilder::Role FrameBuilder::RoleOf(const Component& component) {
    const auto [known, isNew] = roles.try_emplace(&component.GetType(), Role::None);
    // The cast runs once for each type, and the answer is kept for later frames.
    if (isNew && dynamic_cast<const Sorted*>(&component))
        known->second = dynamic_cast<const Renderer*>(&component) ? Role::Renderer : Role::Group;
    return known->second;
}

void FrameBuilder::DrawView(const Camera& camera) {
    const Projection projection = camera.GetProjection();
    places.clear();
    for (int index = 0; index < std::ssize(entries); ++index) {
        Entry& entry = entries[index];
        // The mark belongs to one camera, so each view starts afresh. Groups are queued only
        // through a renderer that is seen.
        entry.isQueued = false;
        if (entry.role == Role::Renderer && HasFlag(camera.cullingMask, entry.layer) &&
            projection.MaySee(static_cast<const Renderer*>(entry.sorted)->WorldBounds()))
            Queue(index, projection);
    }
    std::sort(places.begin(), places.end());

    // Fill drops what earlier cameras drew, so it must come before this view adds anything.
    if (camera.clearsColor)
        list.Fill(camera.backgroundColor);
    list.BeginView(projection);
    // In a smaller viewport, Cover would also drop pictures that lie outside it.
    mayCover = camera.viewport == Camera::WHOLE_SCREEN;
    if (!mayCover)
        list.ConfineView(camera.viewport);
    DrawGroup(NO_GROUP);
}

// With the groups around it.
void FrameBuilder::Queue(int index, const Projection& projection) {
    // The walk can stop at a queued group, because those around it were queued with it.
    for (; index != NO_GROUP && !entries[index].isQueued; index = entries[index].group) {
        Entry& entry = entries[index];
        entry.isQueued = true;
        const Sorted& sorted = *entry.sorted;
        // Negated below, so that the farther is drawn first: distances 30 and 10 sort as -30 and
        // -10. NaN becomes 0, since it would break the ordering that std::sort relies on.
        const float distance = projection.toView.TransformVector(sorted.GetTransform()->Position() - projection.eye).z;
        places.push_back(
            {entry.group, sorted.sortingLayer, sorted.sortingOrder, std::isnan(distance) ? 0 : -distance, index});
    }
}

void FrameBuilder::DrawGroup(int group) {
    const auto before = [](const Place& place, int key) { return place.group < key; };
    // The group is the first sort key, so its members form one run that a binary search can find.
    for (auto place = std::lower_bound(places.begin(), places.end(), group, before);
         place != places.end() && place->group == group; ++place) {
        const Entry& entry = entries[place->entry];
        if (mayCover && entry.sorted->CoversView())
            list.Cover(); // all that has been drawn lies under it
        if (entry.role == Role::Group)
            DrawGroup(place->entry);
        else
            RunGuarded([&] { static_cast<const Renderer*>(entry.sorted)->Draw(list); });
    }
}

} // namespace engine
