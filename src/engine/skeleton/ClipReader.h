#pragma once

#include "engine/skeleton/Rig.h"
#include "engine/skeleton/RigNames.h"

namespace engine {

// Turns the poses and clips of a rig's file into timelines, once its bones and slots are known.
class ClipReader {
public:
    ClipReader(const Rig& rig, const RigNames& names, const DataNode& file);

    std::vector<Clip> ReadAll();

private:
    // What one written channel stands for: `s` is two of a pose's channels, and `tint` three.
    struct Channels {
        enum class Kind { Number, Piece, Tint };

        Kind kind = Kind::Number;
        int first = 0;
        int count = 1;
        float sign = 1; // files count y and angles the other way
    };
    struct Setting {
        int channel = 0;
        float value = 0;
    };
    // Of two for one channel the later holds.
    using Settings = std::vector<Setting>;
    // A clip's node, after those of the clips that it extends.
    using Lineage = std::vector<const DataNode*>;

    Channels FindChannels(std::string_view owner, std::string_view channel, const DataNode& blamed) const;
    // For an entry called "owner.channel".
    Channels FindChannels(const DataNode& entry) const;
    void ReadValue(const Channels& channels, const DataNode& node, Settings& settings) const;
    void ReadPose(const DataNode& node, Settings& settings);
    const Settings& NamedPose(const DataNode& name);

    Clip ReadClip(const DataNode& node);
    Lineage LineageOf(const DataNode& node) const;
    void ReadKeys(const DataNode& keys);
    void ReadTrack(const DataNode& track);
    std::vector<Clip::Wave> ReadWaves(const Lineage& lineage) const;
    void TakeTimelines(Clip& clip, float speed);

    const Rig& rig;
    const RigNames& names;
    const std::vector<DataNode>& poseNodes;
    const std::vector<DataNode>& clipNodes;
    NameTable poseNames{"pose"};
    NameTable clipNames{"clip"};
    std::vector<std::optional<Settings>> poses; // read on first use
    std::size_t poseDepth = 0;
    std::vector<std::vector<Clip::Key>> keysOfChannels; // of the clip being read
};

} // namespace engine
