/*
 * Reads an Ogg file in blocks of 4096 bytes, lets libogg assemble pages and packets, and hands the
 * packets of one stream to libtheora. open() must succeed first: it reads the three Theora
 * headers, checks the frame size and creates the decoder. Each next_frame() then takes packets
 * until one yields a picture and converts that to RGBA. Everything tied to the open file sits in
 * one State, which close() tears down and rewind() builds anew.
 */
#include "engine/video/ogv_decoder.h"

#include <ogg/ogg.h>
#include <theora/theoradec.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace engine {

struct OgvDecoder::State {
    FILE* file = nullptr;
    ogg_sync_state sync{};
    ogg_stream_state stream{};
    bool stream_ready = false;
    th_info info{};
    th_comment comment{};
    // Allocated while the headers are read, needed to create the decoder, and freed in close().
    th_setup_info* setup = nullptr;
    th_dec_ctx* decoder = nullptr;
    int serial = -1;
    bool first_frame_pending = false;
    ogg_packet held{};  // the first data packet, read while looking for headers
};

OgvDecoder::OgvDecoder() = default;
OgvDecoder::~OgvDecoder() { close(); }

// Also cleans up after an open() that failed halfway: what may not exist yet is tested before it
// is freed, and the rest was initialised before open() could fail. Does nothing when already
// closed.
void OgvDecoder::close() {
    if (!state_) return;
    if (state_->decoder) th_decode_free(state_->decoder);
    if (state_->setup) th_setup_free(state_->setup);
    th_comment_clear(&state_->comment);
    th_info_clear(&state_->info);
    if (state_->stream_ready) ogg_stream_clear(&state_->stream);
    ogg_sync_clear(&state_->sync);
    if (state_->file) std::fclose(state_->file);
    state_.reset();
}

// The state alone is not enough, since open() creates it before the headers are read.
bool OgvDecoder::is_open() const { return state_ && state_->decoder; }
int OgvDecoder::width() const { return is_open() ? int(state_->info.pic_width) : 0; }
int OgvDecoder::height() const { return is_open() ? int(state_->info.pic_height) : 0; }
double OgvDecoder::frames_per_second() const {
    // A header with a denominator of 0 gives a rate of 0 instead of a division by zero.
    if (!is_open() || state_->info.fps_denominator == 0) return 0;
    return double(state_->info.fps_numerator) / state_->info.fps_denominator;
}

bool OgvDecoder::open(const std::filesystem::path& path) {
    close();
    path_ = path;
    state_ = std::make_unique<State>();
    state_->file = std::fopen(path.c_str(), "rb");
    ogg_sync_init(&state_->sync);
    th_info_init(&state_->info);
    th_comment_init(&state_->comment);
    std::string why;
    if (!state_->file || !read_headers(why)) {
        std::fprintf(stderr, "COULD NOT PLAY VIDEO: %s%s\n", path.c_str(), why.empty() ? "" : (": " + why).c_str());
        close();
        return false;
    }
    return true;
}

namespace {
// Pulls the next packet of the clip's first stream, reading pages from the file as needed.
bool next_packet(OgvDecoder::State& s, ogg_packet& packet) {
    for (;;) {
        // Packets completed by earlier pages go out first; another page is fetched only when the
        // stream has none ready.
        if (s.stream_ready && ogg_stream_packetout(&s.stream, &packet) == 1) return true;
        ogg_page page;
        while (ogg_sync_pageout(&s.sync, &page) != 1) {
            char* buffer = ogg_sync_buffer(&s.sync, 4096);
            size_t got = std::fread(buffer, 1, 4096, s.file);
            if (got == 0) return false;
            ogg_sync_wrote(&s.sync, long(got));
        }
        if (!s.stream_ready) {
            // Only beginning-of-stream pages can start a stream; try each as Theora.
            if (!ogg_page_bos(&page)) continue;
            ogg_stream_init(&s.stream, ogg_page_serialno(&page));
            s.stream_ready = true;
            s.serial = ogg_page_serialno(&page);
        }
        // Pages with another serial number are read past and dropped.
        if (ogg_page_serialno(&page) == s.serial) ogg_stream_pagein(&s.stream, &page);
    }
}
}  // namespace

bool OgvDecoder::read_headers(std::string& why) {
    State& s = *state_;
    ogg_packet packet;
    int headers = 0;
    while (next_packet(s, packet)) {
        int r = th_decode_headerin(&s.info, &s.comment, &s.setup, &packet);
        if (r > 0) {
            ++headers;
            continue;
        }
        // 0 means video data, not a header. The packet has already left the stream, so it is kept
        // for next_frame(); otherwise the first picture would be lost.
        if (r == 0 && headers >= 3) {
            s.held = packet;  // the first frame's packet: its data stays valid until the next pageout
            s.first_frame_pending = true;
            break;
        }
        return false;
    }
    if (headers < 3 || !s.setup) return false;
    // The header's size is the file's word: bound it before the decoder allocates for it.
    if (s.info.frame_width > uint32_t(MAX_SIDE) || s.info.frame_height > uint32_t(MAX_SIDE)) {
        why = "frame " + std::to_string(s.info.frame_width) + "x" + std::to_string(s.info.frame_height) +
              " is larger than " + std::to_string(MAX_SIDE) + "x" + std::to_string(MAX_SIDE);
        return false;
    }
    s.decoder = th_decode_alloc(&s.info, s.setup);
    return s.decoder != nullptr && s.info.pic_width > 0 && s.info.pic_height > 0;
}

namespace {
uint8_t clamp_byte(int v) { return uint8_t(std::clamp(v, 0, 255)); }

// BT.601 video range, as Theora encodes.
void to_rgba(const th_ycbcr_buffer yuv, const th_info& info, std::vector<uint8_t>& out) {
    int w = int(info.pic_width), h = int(info.pic_height);
    out.resize(size_t(w) * h * 4);
    // Shifts from a pixel to its chroma sample: 4:2:0 halves both ways, 4:2:2 only the columns,
    // 4:4:4 neither. In 4:2:0, column 5 of row 3 uses chroma column 2 of row 1.
    int xdec = (info.pixel_fmt == TH_PF_444) ? 0 : 1;
    int ydec = (info.pixel_fmt == TH_PF_420) ? 1 : 0;
    for (int y = 0; y < h; ++y) {
        // The visible picture is a window in the coded frame, so its offset is added before any
        // plane is indexed.
        int py = y + int(info.pic_y);
        const uint8_t* yrow = yuv[0].data + py * yuv[0].stride;
        const uint8_t* urow = yuv[1].data + (py >> ydec) * yuv[1].stride;
        const uint8_t* vrow = yuv[2].data + (py >> ydec) * yuv[2].stride;
        uint8_t* dst = out.data() + size_t(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            int px = x + int(info.pic_x);
            // Fixed point with 8 fraction bits; the 128 added below rounds. With neutral chroma,
            // luma 16 gives 0 and luma 235 gives (298 * 219 + 128) >> 8 = 255. Values beyond that
            // range are why the results are clamped.
            int c = 298 * (yrow[px] - 16);
            int d = urow[px >> xdec] - 128, e = vrow[px >> xdec] - 128;
            dst[4 * x + 0] = clamp_byte((c + 409 * e + 128) >> 8);
            dst[4 * x + 1] = clamp_byte((c - 100 * d - 208 * e + 128) >> 8);
            dst[4 * x + 2] = clamp_byte((c + 516 * d + 128) >> 8);
            dst[4 * x + 3] = 255;
        }
    }
}
}  // namespace

bool OgvDecoder::next_frame(std::vector<uint8_t>& rgba) {
    if (!is_open()) return false;
    State& s = *state_;
    ogg_packet packet;
    for (;;) {
        if (s.first_frame_pending) {
            packet = s.held;
            s.first_frame_pending = false;
        } else if (!next_packet(s, packet)) {
            return false;
        }
        ogg_int64_t granule = 0;
        // Any result other than the two tested below drops the packet, and the loop tries the next
        // one.
        int r = th_decode_packetin(s.decoder, &packet, &granule);
        // TH_DUPFRAME repeats the previous picture, which is still in the decoder.
        if (r == 0 || r == TH_DUPFRAME) {
            th_ycbcr_buffer yuv;
            if (th_decode_ycbcr_out(s.decoder, yuv) != 0) return false;
            to_rgba(yuv, s.info, rgba);
            return true;
        }
    }
}

// Reopens the file and reads its headers again; if that fails, the decoder is left closed.
bool OgvDecoder::rewind() {
    // Copied so that open() does not assign path_ from a reference to itself.
    std::filesystem::path path = path_;
    return open(path);
}

}  // namespace engine
