#pragma once

#include "engine/skeleton/Rig.h"
#include "engine/skeleton/RigNames.h"

#include <set>

namespace engine {

// Fills an empty rig from its file. Whatever is wrong there throws a ContentError.
class RigReader {
public:
    explicit RigReader(Rig& rig) : rig(rig) {}

    void Read(const DataNode& file);

private:
    void ReadArt(const DataNode& drawing);
    void ReadBone(const DataNode& node);
    void ReadSlot(const DataNode& node);
    std::vector<int> ReadSlotBones(const DataNode& node) const;
    void ReadSkin(const DataNode& node);

    // For each slot, every piece that some clip or skin puts there.
    std::vector<std::set<int>> PiecesOfSlots() const;
    void BuildBendMeshes(Rig::Slot& slot, const std::set<int>& pieces) const;
    // For each channel, the largest magnitude that any clip gives it.
    std::vector<float> Extremes() const;
    float MeasureReach(const std::vector<std::set<int>>& piecesOfSlots) const;

    Rig& rig;
    RigNames names;
};

} // namespace engine
