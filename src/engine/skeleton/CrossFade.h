#pragma once

#include <span>
#include <vector>

namespace engine {

class Rig;

// Hides a change of clips: the jump that it would make is added to the new pose, and then dies away. So the new clip
// moves from its first frame, and a fade can be interrupted by another at any moment.
class CrossFade {
public:
    // Starts from what is shown now. A longer fade that is under way is not cut short.
    void Begin(std::span<const float> shown, float seconds);
    void Cancel();
    void Advance(float seconds);

    // From Begin until the next Apply, which measures the jump.
    bool IsPending() const { return isPending; }
    void Apply(const Rig& rig, std::span<float> pose);

private:
    void MeasureJump(const Rig& rig, std::span<const float> pose);

    std::vector<float> jump; // while pending, the pose that it starts from
    float duration = 0;
    float left = 0;
    bool isPending = false;
};

} // namespace engine
