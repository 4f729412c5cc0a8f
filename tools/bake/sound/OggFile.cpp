/*
 * Stores clips as Ogg Vorbis and compares the stamp in their comments. Encoder passes frames
 * through analysis, blocks, packets and pages; its constructor writes the headers, then come the
 * calls to Write, then one Finish. The stamp sits in the headers, so HasStamp reads it without
 * decoding sound.
 */
#include "sound/OggFile.h"

#include <vorbis/vorbisenc.h>
#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <fstream>
#include <span>

namespace bake {
namespace {

constexpr float QUALITY = 0.5f;
constexpr std::size_t FRAMES_PER_CHUNK = 4096;
constexpr const char* STAMP_TAG = "RECIPE";

class Encoder {
public:
    Encoder(std::ostream& destination, bool isStereo, const std::string& stamp) : out(destination) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, isStereo ? 2 : 1, SAMPLE_RATE, QUALITY) != 0)
            throw std::runtime_error("cannot start the Vorbis encoder");
        vorbis_analysis_init(&state, &info);
        vorbis_block_init(&state, &block);
        ogg_stream_init(&stream, 1);
        WriteHeaders(stamp);
    }

    // The libraries' structures point to one another, so a copy would refer to this encoder and
    // free the same memory twice.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;

    ~Encoder() {
        // Clears in the reverse order of the setup, since the block refers to the state and the
        // state to the info.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&state);
        vorbis_info_clear(&info);
    }

    void Write(std::span<const Frame> frames) {
        float** channels = vorbis_analysis_buffer(&state, static_cast<int>(frames.size()));
        // A mono file takes the left side alone, so both sides must already be equal if nothing is
        // to be lost.
        std::ranges::transform(frames, channels[0], &Frame::left);
        if (info.channels == 2)
            std::ranges::transform(frames, channels[1], &Frame::right);
        Encode(static_cast<int>(frames.size()));
    }

    void Finish() {
        // A count of 0 tells the encoder that the sound has ended. An empty chunk given to Write
        // would do the same too early; the loop in WriteOgg never makes one.
        Encode(0);
        FlushPages();
    }

private:
    void WriteHeaders(const std::string& stamp) {
        vorbis_comment comment;
        vorbis_comment_init(&comment);
        vorbis_comment_add_tag(&comment, STAMP_TAG, stamp.c_str());
        ogg_packet headers[3];
        vorbis_analysis_headerout(&state, &comment, &headers[0], &headers[1], &headers[2]);
        for (ogg_packet& header : headers)
            ogg_stream_packetin(&stream, &header);
        vorbis_comment_clear(&comment);
        // Ends the page here, as Vorbis wants its sound to begin on a fresh page after the
        // headers.
        FlushPages();
    }

    void Encode(int frames) {
        vorbis_analysis_wrote(&state, frames);
        // One call may yield no block or several; the packets wait in the stream until Finish
        // writes the pages.
        while (vorbis_analysis_blockout(&state, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            for (ogg_packet packet; vorbis_bitrate_flushpacket(&state, &packet) == 1;)
                ogg_stream_packetin(&stream, &packet);
        }
    }

    void FlushPages() {
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            out.write(reinterpret_cast<const char*>(page.header), page.header_len);
            out.write(reinterpret_cast<const char*>(page.body), page.body_len);
        }
    }

    std::ostream& out;
    vorbis_info info{};
    vorbis_dsp_state state{};
    vorbis_block block{};
    ogg_stream_state stream{};
};

} // namespace

void WriteOgg(const std::filesystem::path& file, const Audio& audio, bool isStereo, const std::string& stamp) {
    const std::filesystem::path unfinished = file.string() + ".part";
    std::ofstream out(unfinished, std::ios::binary);
    Encoder encoder(out, isStereo, stamp);
    for (std::size_t start = 0; start < audio.size(); start += FRAMES_PER_CHUNK)
        encoder.Write(std::span(audio).subspan(start, std::min(FRAMES_PER_CHUNK, audio.size() - start)));
    encoder.Finish();
    // Closing writes what is still buffered, so the check below also sees a disk that filled up at
    // the end, and the rename follows only on success.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + file.string());
    std::filesystem::rename(unfinished, file);
}

bool HasStamp(const std::filesystem::path& file, const std::string& stamp) {
    OggVorbis_File ogg;
    if (ov_fopen(file.c_str(), &ogg) != 0)
        return false;
    const char* found = vorbis_comment_query(ov_comment(&ogg, -1), STAMP_TAG, 0);
    const bool matches = found != nullptr && stamp == found;
    ov_clear(&ogg);
    return matches;
}

} // namespace bake
