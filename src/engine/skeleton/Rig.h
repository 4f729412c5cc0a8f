#pragma once

#include "engine/skeleton/BendMesh.h"
#include "engine/skeleton/Clip.h"
#include "engine/sprites/SpriteAtlas.h"

namespace engine {

// The bones, pieces, skins and clips of a cut-out character; docs/content.md describes its file. Once it is read,
// y points up and angles turn counter-clockwise, as everywhere else in a scene.
class Rig : public Resource {
public:
    static constexpr int NONE = -1;

    // A pose holds these for every bone, and then those for every slot.
    enum BoneChannel { X, Y, ROTATION, SCALE_X, SCALE_Y, BONE_CHANNELS };
    enum SlotChannel { PIECE, RED, GREEN, BLUE, ALPHA, SLOT_CHANNELS };

    struct Bone {
        std::string name;
        int parent = NONE; // comes before its children
        Vector2 joint;
    };
    struct Slot {
        std::string name;
        std::vector<int> bones;             // one, or the chain that it bends along
        std::map<int, BendMesh> bendMeshes; // for each piece that a bending slot can show
    };
    struct Skin {
        std::string name;
        std::vector<int> pieces; // what is shown in place of each piece
    };

    static void Describe(Fields<Rig>&) {}
    static bool ReadShortForm(const DataNode& node, Rig& rig);
    void Validate(ContentCheck& check) const override;

    // Null when there is none of that name.
    const Clip* FindClip(std::string_view name) const;
    const Skin* FindSkin(std::string_view name) const;
    // An index into Bones(), or NONE.
    int FindBone(std::string_view name) const;
    bool HasClip(std::string_view name) const { return FindClip(name) != nullptr; }
    bool HasEvent(std::string_view name) const;
    // The empty name is the rig as drawn.
    bool HasSkin(std::string_view name) const { return name.empty() || FindSkin(name); }
    bool HasBone(std::string_view name) const { return FindBone(name) != NONE; }

    const std::vector<Clip>& Clips() const { return clips; }
    const std::vector<Skin>& Skins() const { return skins; }
    const std::vector<Bone>& Bones() const { return bones; }
    // Back to front.
    const std::vector<Slot>& Slots() const { return slots; }
    const std::vector<SpriteRef>& Pieces() const { return pieces; }
    const std::vector<float>& RestPose() const { return restPose; }
    // Seconds of cross-fade, where no clip says otherwise.
    float Mix() const { return mix; }
    // No pose of its clips shows anything further than this from the origin.
    float Reach() const { return reach; }

    // The first of a bone's, or a slot's, channels in a pose.
    int ChannelsOfBone(int bone) const { return bone * BONE_CHANNELS; }
    int ChannelsOfSlot(int slot) const { return static_cast<int>(bones.size()) * BONE_CHANNELS + slot * SLOT_CHANNELS; }
    bool IsPieceChannel(int channel) const {
        return channel >= ChannelsOfSlot(0) && (channel - ChannelsOfSlot(0)) % SLOT_CHANNELS == PIECE;
    }

private:
    friend class RigReader;

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    std::vector<SpriteRef> pieces;
    std::vector<Skin> skins;
    std::vector<Clip> clips;
    std::vector<float> restPose;
    float mix = 0.08f;
    float reach = 0;
};

} // namespace engine
