/*
 * Turns the state of the tracks into channels, the channels into one matrix for each bone, and
 * these into sprites. RefreshPose does the first two and keeps the result until the pose is marked
 * stale, so whatever reads the pose or the bones calls it first. The matrices take points of the
 * drawing straight to their posed places; mirroring is left to the end.
 */
#include "engine/render/DrawList.h"
#include "engine/scene/Transform.h"
#include "engine/skeleton/Rig.h"
#include "engine/skeleton/Skeleton.h"
#include "engine/sprites/DrawSprite.h"

namespace engine {

namespace {

// Takes the points of the drawing to where a bone's channels put them, its parent being at rest.
Matrix Displacement(Vector2 joint, const float* channels) {
    const Vector2 heading = Direction(channels[Rig::ROTATION]);
    Matrix matrix;
    matrix.xAxis = heading * channels[Rig::SCALE_X];
    matrix.yAxis = Vector2{-heading.y, heading.x} * channels[Rig::SCALE_Y];
    // Chosen so that the joint lands on itself plus the offset, which makes it the pivot; the axes
    // must be set by now. A joint at (10, 0) given a quarter turn would go to (0, 10), so the
    // origin becomes (10, -10) and brings it back.
    matrix.origin = Vector3(joint + Vector2{channels[Rig::X], channels[Rig::Y]}) - matrix.TransformVector(joint);
    return matrix;
}

void DrawBent(DrawList& list, const SpriteRef& sprite, const BendMesh& mesh, std::span<const int> chain,
              std::span<const Matrix> bones, const Matrix& toWorld, Color32 color) {
    static std::vector<Vertex> vertices; // keeps its capacity from one piece to the next
    vertices.clear();
    for (const BendMesh::Point& point : mesh.points) {
        Vector3 position = bones[chain[point.link]].TransformPoint(point.position);
        // A point without weight follows its own link alone, and link + 1 is not read for it.
        if (point.weight > 0)
            position = Lerp(position, bones[chain[point.link + 1]].TransformPoint(point.position), point.weight);
        vertices.push_back({toWorld.TransformPoint(position), point.uv, color, {}});
    }
    list.Add(*sprite.atlas->MaterialOf(*sprite.Definition()), vertices, mesh.triangles);
}

} // namespace

void Skeleton::FadeOver(float seconds) {
    if (!hasBeenSeen)
        return;
    // The pose includes what is left of an earlier fade, so an interrupted fade goes on from what
    // it showed.
    RefreshPose();
    fade.Begin(pose, seconds);
}

void Skeleton::SettleFade() const {
    if (fade.IsPending())
        RefreshPose();
}

void Skeleton::Cut() {
    fade.Cancel();
    hasBeenSeen = false;
    isPoseStale = true;
}

void Skeleton::RefreshPose() const {
    if (!isPoseStale)
        return;
    const Rig& data = *rig;
    pose = data.RestPose();
    for (const Track& track : tracks) {
        if (const TrackEntry* entry = track.current.get()) {
            const float duration = entry->clip->Duration();

            // At time 5 in a clip of 2 seconds, a looping entry is at 1, and any other holds its
            // end at 2.
            entry->clip->Apply(entry->isLooping ? Repeat(entry->time, duration) : Clamp(entry->time, 0, duration),
                               pose);
        }
    }
    // After all the tracks, since the jump is measured against the pose that they make together,
    // and before the bones, which must include it.
    fade.Apply(data, pose);

    bones.clear();
    for (const Rig::Bone& bone : data.Bones()) {
        const Matrix own = Displacement(bone.joint, &pose[data.ChannelsOfBone(static_cast<int>(bones.size()))]);
        // The parent's matrix is ready, as parents come before their children in the rig.
        bones.push_back(bone.parent == Rig::NONE ? own : bones[bone.parent] * own);
    }
    isPoseStale = false;
}

Matrix Skeleton::Mirror() const {
    Matrix mirror;
    mirror.xAxis.x = flipX ? -1 : 1;
    return mirror;
}

Matrix Skeleton::BoneToLocal(int bone) const {
    RefreshPose();
    Matrix frame = bones.at(bone);
    // Until here the origin is where the drawing's origin went. It is moved to the posed joint, so
    // that the frame sits on the bone.
    frame.origin = frame.TransformPoint(rig->Bones()[bone].joint);
    return Mirror() * frame;
}

Bounds Skeleton::WorldBounds() const {
    // Reach is a radius, so 3 makes a square of 6 about the origin, which flipX does not alter.
    const float side = rig ? 2 * rig->Reach() : 0;
    return Bounds{{}, {side, side, 0}}.Transformed(GetTransform()->LocalToWorld());
}

void Skeleton::Draw(DrawList& list) const {
    if (!rig || !isVisible)
        return;
    RefreshPose();
    const Rig& data = *rig;
    const Rig::Skin* worn = data.FindSkin(skin);
    const Matrix toWorld = GetTransform()->LocalToWorld() * Mirror();
    for (int index = 0; index < std::ssize(data.Slots()); ++index) {
        const float* channels = &pose[data.ChannelsOfSlot(index)];
        int piece = static_cast<int>(channels[Rig::PIECE]);
        // NONE is no index into the skin's pieces. The skin can itself give NONE, hence the second
        // test below.
        if (worn && piece != Rig::NONE)
            piece = worn->pieces[piece];
        // A fade adds to the pose, so alpha can leave the range from 0 to 1 on the way.
        const Color own{channels[Rig::RED], channels[Rig::GREEN], channels[Rig::BLUE], Clamp01(channels[Rig::ALPHA])};
        const Color32 tint = Color32::From((own * color).Premultiplied());
        if (piece == Rig::NONE || tint.a == 0)
            continue;

        const Rig::Slot& slot = data.Slots()[index];
        const SpriteRef& sprite = data.Pieces()[piece];
        // For a bent slot, a piece without a mesh makes at() throw, so PiecesOfSlots must know of
        // every way to show one.
        if (slot.bones.size() == 1)
            DrawSprite(list, sprite, toWorld * bones[slot.bones.front()], tint);
        else
            DrawBent(list, sprite, slot.bendMeshes.at(piece), slot.bones, bones, toWorld, tint);
    }
}

} // namespace engine
