#pragma once

#include "engine/assets/ContentCheck.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

// For Validate. A skeleton that is missing, or has no rig, is reported elsewhere.
namespace engine::RigCheck {

inline void RequireClip(ContentCheck& check, Ref<Skeleton> skeleton, const std::string& name) {
    if (skeleton && skeleton->GetRig())
        check.Require(skeleton->GetRig()->HasClip(name), "the rig has no clip " + name);
}

inline void RequireEvent(ContentCheck& check, Ref<Skeleton> skeleton, const std::string& name) {
    if (skeleton && skeleton->GetRig())
        check.Require(skeleton->GetRig()->HasEvent(name), "the rig has no event " + name);
}

} // namespace engine::RigCheck
