/*
 * Has RigReader fill the rig from its file, and then answers look-ups by name with linear searches
 * in which the first match wins.
 */
#include "engine/skeleton/Rig.h"

#include "engine/assets/ContentCheck.h"
#include "engine/skeleton/RigReader.h"

#include <algorithm>

namespace engine {

bool Rig::ReadShortForm(const DataNode& node, Rig& rig) {
    // Mistakes in the file leave here as exceptions, so there is no case for returning false.
    RigReader(rig).Read(node);
    return true;
}

void Rig::Validate(ContentCheck& check) const {
    for (const Clip& clip : clips)
        check.Require(!clip.Timelines().empty() || !clip.Events().empty(), "the clip " + clip.Name() + " is empty");
}

const Clip* Rig::FindClip(std::string_view name) const {
    const auto found = std::ranges::find(clips, name, &Clip::Name);
    // Points into the vector, so it must not be kept after the rig is gone.
    return found != clips.end() ? &*found : nullptr;
}

const Rig::Skin* Rig::FindSkin(std::string_view name) const {
    const auto found = std::ranges::find(skins, name, &Skin::name);
    return found != skins.end() ? &*found : nullptr;
}

int Rig::FindBone(std::string_view name) const {
    const auto found = std::ranges::find(bones, name, &Bone::name);
    return found != bones.end() ? static_cast<int>(found - bones.begin()) : NONE;
}

bool Rig::HasEvent(std::string_view name) const {
    // Looks through all clips, so it does not tell which of them has the event.
    return std::ranges::any_of(clips, [name](const Clip& clip) {
        return std::ranges::find(clip.Events(), name, &ClipEvent::name) != clip.Events().end();
    });
}

} // namespace engine
