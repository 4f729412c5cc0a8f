/*
 * Keeps an object on a bone of a skeleton. OnEnable settles which skeleton and bone to follow,
 * then Follow places the object at once and again whenever the skeleton reports that it has
 * advanced.
 */
#include "engine/assets/ContentCheck.h"
#include "engine/scene/SceneObject.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"

#include <fmt/format.h>

namespace engine {

void BoneFollower::Describe(Fields<BoneFollower>& fields) {
    fields.Add("skeleton", &BoneFollower::skeleton);
    fields.Add("bone", &BoneFollower::bone).Required();
    fields.Add("followsRotation", &BoneFollower::followsRotation);
    fields.Add("followsScale", &BoneFollower::followsScale);
}

void BoneFollower::Validate(ContentCheck& check) const {
    const Ref<Skeleton> leader = FindSkeleton();
    if (!leader)
        check.Fail("a BoneFollower needs a skeleton, or one above it");
    else if (const Ref<Rig> rig = leader->GetRig(); rig && !rig->HasBone(bone))
        check.Fail(fmt::format("{} has no bone '{}'", rig->Path(), bone));
}

void BoneFollower::OnEnable() {
    // The result is stored, so a skeleton found once is kept at later enables, even under another
    // parent.
    skeleton = FindSkeleton();
    boneIndex = skeleton->GetRig()->FindBone(bone);
    if (boneIndex == Rig::NONE)
        return LogError(fmt::format("{} follows the missing bone '{}'", Owner()->Path(), bone));
    Listen(skeleton->OnAdvanced, &BoneFollower::Follow);
    Follow();
}

Ref<Skeleton> BoneFollower::FindSkeleton() const {
    // A skeleton that is set wins; otherwise the nearest one above does, and the search leaves out
    // the object itself.
    Ref<Skeleton> found = skeleton;
    for (Ref<Transform> above = GetTransform()->Parent(); above && !found; above = above->Parent())
        found = above->GetComponent<Skeleton>();
    return found;
}

void BoneFollower::Follow() {
    Transform& transform = *GetTransform();
    const Ref<Transform> parent = transform.Parent();
    Matrix frame = skeleton->BoneToLocal(boneIndex);
    // A direct child of the skeleton already shares the bone's space. Others go from the skeleton
    // to the world and then into their parent's space.
    if (parent != skeleton->GetTransform()) {
        const Matrix fromWorld = parent ? parent->LocalToWorld().Inverse() : Matrix{};
        frame = fromWorld * skeleton->GetTransform()->LocalToWorld() * frame;
    }

    // A mirrored bone reads as a negative x scale, so that what it carries stays upright.
    const float mirror = Sign(Cross(frame.xAxis, frame.yAxis).z);
    transform.SetLocalPosition(frame.origin.WithZ(transform.LocalPosition().z));
    // For axes (-1, 0) and (0, 1) the mirror is -1: the angle comes out as 0 instead of 180, and
    // the x scale as -1.
    if (followsRotation)
        transform.SetLocalRotation(Quaternion::AboutZ(SignedAngle({1, 0}, frame.xAxis.XY() * mirror)));
    if (followsScale)
        transform.SetLocalScale({frame.xAxis.Length() * mirror, frame.yAxis.Length(), 1});
}

} // namespace engine
