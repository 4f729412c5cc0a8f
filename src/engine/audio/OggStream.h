#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

struct OggVorbis_File;

namespace engine {

struct StereoFrame {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

// Decodes an Ogg Vorbis file a piece at a time. Mono comes out on both sides.
class OggStream {
public:
    // Throws when the file is missing or damaged.
    explicit OggStream(const std::string& path);
    ~OggStream();

    int SampleRate() const;
    float Duration() const; // seconds

    // Returns how many frames it filled: all of them, except at the end of the file.
    std::size_t Read(std::span<StereoFrame> frames);
    void Rewind();

private:
    std::unique_ptr<OggVorbis_File> file;
};

} // namespace engine
