/*
 * Makes clips that hold just the name of their file, and opens an OggStream when the duration or a
 * content check is asked for. The duration is kept after the first request, whereas Validate
 * decodes the whole file on each call.
 */
#include "engine/audio/AudioClip.h"

#include "engine/assets/ContentCheck.h"
#include "engine/audio/OggStream.h"
#include "engine/base/Log.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>

namespace engine {

namespace {

// 60 decibels are a factor of 1000 in amplitude, and 32767 / 1000 is about 33.
constexpr int QUIETEST_PEAK = 33; // of 32767: 60 decibels below full scale
constexpr int FULL_SCALE = 32767; // where the decoder cuts a louder wave off

} // namespace

void AudioClip::Describe(Fields<AudioClip>& fields) {
    fields.Add("duration", &AudioClip::duration);
}

Ref<Resource> AudioClip::FromFile(const std::string& file) {
    const Ref<AudioClip> clip = Resources::Create<AudioClip>();
    clip->file = file;
    return clip;
}

float AudioClip::Duration() const {
    if (!duration) {
        // Set before the attempt, so a file that fails to open counts as 0 seconds and is not
        // tried again.
        duration = 0.0f;
        RunGuarded([this] { duration = OggStream(file).Duration(); });
    }
    return *duration;
}

void AudioClip::Validate(ContentCheck& check) const {
    if (file.empty())
        return; // silence written as data, on purpose
    OggStream stream(file);
    std::array<StereoFrame, 4096> frames;
    int peak = 0;
    std::size_t cutOff = 0;
    while (const std::size_t count = stream.Read(frames)) {
        // The last block may be partly filled; frames past count are left over from the block
        // before.
        for (const StereoFrame frame : std::span(frames).first(count)) {
            for (const int sample : {std::abs(frame.left), std::abs(frame.right)}) {
                peak = std::max(peak, sample);
                // Counts samples, not frames: one at full scale on both sides adds two.
                cutOff += sample >= FULL_SCALE ? 1 : 0;
            }
        }
    }
    check.Require(peak >= QUIETEST_PEAK, fmt::format("{} is silent", Path()));
    check.Require(cutOff == 0, fmt::format("{} clips: {} samples reach full scale", Path(), cutOff));
}

} // namespace engine
