/*
 * Wraps a vorbisfile decoder, turning its float channels into 16-bit stereo frames. Read continues
 * from where the last call stopped, and Rewind takes it back to the first sample.
 */
#include "engine/audio/OggStream.h"

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <stdexcept>

namespace engine {

namespace {

std::int16_t ToSample(float value) {
    // Decoded floats can pass full scale, and without the clamp would not fit 16 bits: 1.2 becomes
    // 32767 and -1.2 becomes -32767.
    return static_cast<std::int16_t>(std::clamp(value, -1.0f, 1.0f) * 32767);
}

} // namespace

OggStream::OggStream(const std::string& path) : file(std::make_unique<OggVorbis_File>()) {
    if (ov_fopen(path.c_str(), file.get()) != 0)
        throw std::runtime_error("Cannot read the sound " + path);
}

OggStream::~OggStream() {
    ov_clear(file.get());
}

int OggStream::SampleRate() const {
    return static_cast<int>(ov_info(file.get(), -1)->rate);
}

float OggStream::Duration() const {
    return static_cast<float>(ov_time_total(file.get(), -1));
}

std::size_t OggStream::Read(std::span<StereoFrame> frames) {
    std::size_t filled = 0;
    // One decoder call may give fewer frames than asked for, so it is called until the span is
    // full.
    while (filled < frames.size()) {
        float** channels = nullptr;
        const long count = ov_read_float(file.get(), &channels, static_cast<int>(frames.size() - filled), nullptr);
        if (count <= 0)
            break;
        const float* left = channels[0];
        // Asked anew for each piece, since chained streams may change their channel count midway.
        const float* right = channels[ov_info(file.get(), -1)->channels > 1 ? 1 : 0];
        for (long i = 0; i < count; ++i)
            frames[filled++] = {ToSample(left[i]), ToSample(right[i])};
    }
    return filled;
}

void OggStream::Rewind() {
    ov_pcm_seek(file.get(), 0);
}

} // namespace engine
