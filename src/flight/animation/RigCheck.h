#pragma once

#include "engine/assets/ContentCheck.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

// For Validate. A skeleton that is missing, or has no rig, is reported elsewhere.
namespace RigCheck {

inline void RequireClip(engine::ContentCheck& check, engine::Ref<engine::Skeleton> skeleton, const std::string& name) {
    if (skeleton && skeleton->GetRig())
        check.Require(skeleton->GetRig()->HasClip(name), "the rig has no clip " + name);
}

inline void RequireEvent(engine::ContentCheck& check, engine::Ref<engine::Skeleton> skeleton, const std::string& name) {
    if (skeleton && skeleton->GetRig())
        check.Require(skeleton->GetRig()->HasEvent(name), "the rig has no event " + name);
}

} // namespace RigCheck
