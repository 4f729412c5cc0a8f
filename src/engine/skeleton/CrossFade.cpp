/*
 * Works in two steps: Begin keeps a copy of the shown pose, and the next Apply turns it into a
 * difference from the new pose, of which it adds a share that shrinks as Advance runs the clock
 * down.
 */
#include "engine/skeleton/CrossFade.h"

#include "engine/skeleton/Rig.h"

#include <algorithm>
#include <utility>

namespace engine {

void CrossFade::Begin(std::span<const float> shown, float seconds) {
    jump.assign(shown.begin(), shown.end());
    // With 0.3 left, a fade of 0.1 takes 0.3 too. Both are set, so that the ratio in Apply starts
    // again at 1.
    duration = left = std::max(seconds, left);
    isPending = left > 0;
}

void CrossFade::Cancel() {
    left = 0;
    isPending = false;
}

void CrossFade::Advance(float seconds) {
    left = std::max(left - seconds, 0.0f);
}

void CrossFade::Apply(const Rig& rig, std::span<float> pose) {
    if (std::exchange(isPending, false))
        MeasureJump(rig, pose);
    if (left <= 0)
        return;
    const float share = Ease(Easing::Smooth, left / duration);
    for (std::size_t i = 0; i < pose.size(); ++i)
        pose[i] += jump[i] * share;
}

void CrossFade::MeasureJump(const Rig& rig, std::span<const float> pose) {
    std::ranges::transform(jump, pose, jump.begin(), std::minus());
    for (int bone = 0; bone < std::ssize(rig.Bones()); ++bone) {
        float& turn = jump[rig.ChannelsOfBone(bone) + Rig::ROTATION];
        turn = DeltaAngle(0, turn);
    }
    for (int slot = 0; slot < std::ssize(rig.Slots()); ++slot) {
        const int first = rig.ChannelsOfSlot(slot);
        // Pieces change at once, and one that only now appears has no colour to fade from.
        const bool wasEmpty = static_cast<int>(pose[first + Rig::PIECE] + jump[first + Rig::PIECE]) == Rig::NONE;
        // The shown piece is recovered from the sum above, so that must come first: new piece 4
        // and jump -5 give -1, which is NONE.
        jump[first + Rig::PIECE] = 0;
        if (wasEmpty)
            std::fill_n(jump.begin() + first, Rig::SLOT_CHANNELS, 0.0f);
    }
}

} // namespace engine
