/*
 * Builds a rig in one pass over its file, where later sections refer by index to what earlier ones
 * declared. Bones and slots append their channels to the rest pose as they are read, so the order
 * of the sections fixes the layout of every pose. Once the clips are known, it works out which
 * pieces each slot can show, and from that come the bend meshes and the reach.
 */
#include "engine/skeleton/RigReader.h"

#include "engine/skeleton/ClipReader.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine {

namespace {

// Adds half the size to the distance from the centre along each axis. A 2 by 2 area centred 2
// across and 3 up from the point gives (3, 4), and so 5, whichever side it lies on.
float FurthestCorner(const Rect& area, Vector2 from) {
    const Vector2 toCenter = area.Center() - from;
    return (Vector2{std::abs(toCenter.x), std::abs(toCenter.y)} + area.Size() / 2).Length();
}

} // namespace

void RigReader::Read(const DataNode& file) {
    file.ExpectKeys({"class", "art", "mix", "bones", "slots", "skins", "poses", "clips"});
    if (const DataNode* mix = file.Find("mix"))
        rig.mix = mix->AsFloat();

    const DataNode& art = file.Get("art");
    if (art.IsScalar())
        ReadArt(art);
    for (const DataNode& drawing : art.Children())
        ReadArt(drawing);

    // Takes index 0 in both the table and the vector, which must stay in step. A bone in the file
    // that is also called root is refused as a double.
    names.bones.Add("root", file);
    rig.bones.push_back({"root", Rig::NONE, {}});
    for (const DataNode& bone : SectionOf(file, "bones"))
        ReadBone(bone);
    // In the order of BoneChannel: no offset, no turn, full scale. All the bones must be in before
    // the first slot adds its channels, since ChannelsOfSlot counts from the end of them: with 3
    // bones, slot 0 starts at 15.
    for (std::size_t i = 0; i < rig.bones.size(); ++i)
        rig.restPose.insert(rig.restPose.end(), {0, 0, 0, 1, 1});
    for (const DataNode& slot : SectionOf(file, "slots"))
        ReadSlot(slot);
    for (const DataNode& skin : SectionOf(file, "skins"))
        ReadSkin(skin);
    rig.clips = ClipReader(rig, names, file).ReadAll();

    // Needs the clips and the skins, because either can bring a piece to a slot that does not show
    // it at rest.
    const std::vector<std::set<int>> piecesOfSlots = PiecesOfSlots();
    for (std::size_t i = 0; i < rig.slots.size(); ++i)
        if (rig.slots[i].bones.size() > 1)
            BuildBendMeshes(rig.slots[i], piecesOfSlots[i]);
    rig.reach = MeasureReach(piecesOfSlots);
}

void RigReader::ReadArt(const DataNode& drawing) {
    const Ref<SpriteAtlas> atlas = Resources::Load<SpriteAtlas>("art/rigs/" + drawing.Text());
    if (!atlas)
        drawing.FailExpecting("the name of a drawing in rigs/");
    int index = 0;
    for (const SpriteDefinition& piece : atlas->Sprites()) {
        // Pieces are numbered across all drawings, whereas the index stored with the atlas starts
        // over in each. After a drawing of 3 pieces, the next one's first is piece 3 with index 0.
        // Names must therefore differ between drawings too.
        names.pieces.Add(piece.name, drawing);
        rig.pieces.push_back({atlas, index++});
    }
}

void RigReader::ReadBone(const DataNode& node) {
    if (!node.IsList() || node.Size() != 3)
        node.FailExpecting("[parent, x, y]");
    // The parent is looked up before the bone's own name is added, so it can be neither the bone
    // itself nor a later one. MeasureReach and RefreshPose rely on this order. The file's y points
    // down: [root, 10, 20] puts the joint at (10, -20).
    rig.bones.push_back({node.Key(), names.bones.Get(node[0].Text(), node), {node[1].AsFloat(), -node[2].AsFloat()}});
    names.bones.Add(node.Key(), node);
}

void RigReader::ReadSlot(const DataNode& node) {
    names.slots.Add(node.Key(), node);
    rig.slots.push_back({node.Key(), ReadSlotBones(node), {}});
    const DataNode* shown = node.Find("show");
    // Without "show", the slot shows the piece that has its own name, and fails if there is none.
    const int piece = shown ? names.Piece(*shown) : names.pieces.Get(node.Key(), node);
    // In the order of SlotChannel. The piece's index travels as a float among the other channels,
    // -1 for none.
    rig.restPose.insert(rig.restPose.end(), {static_cast<float>(piece), 1, 1, 1, 1});
}

std::vector<int> RigReader::ReadSlotBones(const DataNode& node) const {
    const auto boneNamed = [this](const DataNode& name) { return names.bones.Get(name.Text(), name); };
    if (node.IsScalar())
        return {boneNamed(node)};
    const DataNode* chain = node.Find("bend");
    // Only one of the two keys is expected, so a slot cannot both bend and sit on a single bone.
    node.ExpectKeys({chain ? "bend" : "bone", "show"});
    if (!chain)
        return {boneNamed(node.Get("bone"))};
    // A chain of one would pass for a rigid slot, as the number of bones is all that tells them
    // apart later.
    if (!chain->IsList() || chain->Size() < 2)
        chain->FailExpecting("a list of two bones or more");
    std::vector<int> bones;
    std::ranges::transform(chain->Children(), std::back_inserter(bones), boneNamed);
    return bones;
}

void RigReader::ReadSkin(const DataNode& node) {
    Rig::Skin skin{node.Key(), std::vector<int>(rig.pieces.size())};
    // Each piece stands for itself until a swap replaces it. With 4 pieces, swapping 2 for 3
    // leaves 0, 1, 3, 3. A swap may also hide its piece with "none".
    std::iota(skin.pieces.begin(), skin.pieces.end(), 0);
    for (const DataNode& swap : EntriesOf(node))
        skin.pieces[names.pieces.Get(swap.Key(), swap)] = names.Piece(swap);
    rig.skins.push_back(std::move(skin));
}

std::vector<std::set<int>> RigReader::PiecesOfSlots() const {
    std::vector<std::set<int>> pieces(rig.slots.size());
    // Is given every channel and drops those that hold no piece. With 3 bones, channel 20 is the
    // piece of slot (20 - 15) / 5 = 1.
    const auto note = [&](int channel, float value) {
        const int piece = static_cast<int>(value);
        if (!rig.IsPieceChannel(channel) || piece == Rig::NONE)
            return;
        std::set<int>& ofSlot = pieces[(channel - rig.ChannelsOfSlot(0)) / Rig::SLOT_CHANNELS];
        ofSlot.insert(piece);
        for (const Rig::Skin& skin : rig.skins)
            if (skin.pieces[piece] != piece && skin.pieces[piece] != Rig::NONE)
                ofSlot.insert(skin.pieces[piece]);
    };
    for (int channel = 0; channel < std::ssize(rig.restPose); ++channel)
        note(channel, rig.restPose[channel]);
    for (const Clip& clip : rig.clips)
        for (const Clip::Timeline& timeline : clip.Timelines())
            for (const Clip::Key& key : timeline.keys)
                note(timeline.channel, key.value);
    return pieces;
}

void RigReader::BuildBendMeshes(Rig::Slot& slot, const std::set<int>& pieces) const {
    std::vector<Vector2> joints;
    for (const int bone : slot.bones)
        joints.push_back(rig.bones[bone].joint);
    // Built ahead for each piece that the slot can come to show, since Draw expects to find the
    // mesh ready.
    for (const int piece : pieces) {
        const SpriteDefinition& sprite = *rig.pieces[piece].Definition();
        slot.bendMeshes.emplace(piece, BendMesh::Build(sprite.area, sprite.uv, joints));
    }
}

std::vector<float> RigReader::Extremes() const {
    // Starting from rest keeps a scale from counting as less than 1: a key of 0.5 leaves 1, and
    // one of -2 makes it 2. A wave of 0.2 on top then gives 2.2, even if the two are in different
    // clips.
    std::vector<float> extremes = rig.restPose;
    std::vector<float> swings(extremes.size());
    for (const Clip& clip : rig.clips) {
        for (const Clip::Timeline& timeline : clip.Timelines())
            for (const Clip::Key& key : timeline.keys)
                extremes[timeline.channel] = std::max(extremes[timeline.channel], std::abs(key.value));
        for (const Clip::Wave& wave : clip.Waves())
            swings[wave.channel] = std::max(swings[wave.channel], std::abs(wave.amplitude));
    }
    std::ranges::transform(extremes, swings, extremes.begin(), std::plus());
    return extremes;
}

// As if every bone were at its longest, and all of them pointed the same way.
float RigReader::MeasureReach(const std::vector<std::set<int>>& piecesOfSlots) const {
    constexpr float OVERSHOOT = 1.1f; // of easings
    struct Stretch {
        float distance = 0;
        float scale = 1;
    };
    const std::vector<float> extremes = Extremes();
    std::vector<Stretch> stretches;
    for (const Rig::Bone& bone : rig.bones) {
        // One stretch is pushed for each bone, so their number is the index of the bone at hand.
        const float* most = &extremes[rig.ChannelsOfBone(static_cast<int>(stretches.size()))];
        const bool isRoot = bone.parent == Rig::NONE;
        const Stretch parent = isRoot ? Stretch{} : stretches[bone.parent];
        const float length = isRoot ? 0 : (bone.joint - rig.bones[bone.parent].joint).Length();
        // The distance is how far the joint can get from the origin. A parent at 10 with scale 2
        // puts a child of length 5, itself unmoved, at 10 + 2 * 5 = 20. Scales multiply down the
        // chain, the larger axis standing for both.
        stretches.push_back({parent.distance + parent.scale * (length + std::hypot(most[Rig::X], most[Rig::Y])),
                             parent.scale * std::max(most[Rig::SCALE_X], most[Rig::SCALE_Y])});
    }

    float reach = 0;
    for (std::size_t slot = 0; slot < rig.slots.size(); ++slot) {
        for (const int bone : rig.slots[slot].bones) {
            for (const int piece : piecesOfSlots[slot]) {
                // A bent slot is measured as if each bone of its chain carried the whole piece.
                const float radius = FurthestCorner(rig.pieces[piece].Definition()->area, rig.bones[bone].joint);
                reach = std::max(reach, stretches[bone].distance + stretches[bone].scale * radius);
            }
        }
    }
    return reach * OVERSHOOT;
}

} // namespace engine
