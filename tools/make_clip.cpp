// Writes a short silent Theora clip drawn by code: a teal ring that pulses on a
// dark ground, with a bright bar sweeping across. It serves as the sample clip the
// video player is tested and shown with.
//
//   make_clip OUTPUT.ogv [WIDTH HEIGHT SECONDS]

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// True only if both parts are written in full; a failed header skips the body. An empty body
// passes, since zero bytes written equals zero asked for.
bool write_page(FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, size_t(page.header_len), out) == size_t(page.header_len) &&
           std::fwrite(page.body, 1, size_t(page.body_len), out) == size_t(page.body_len);
}

// RGB to video-range BT.601, the inverse of what the decoder applies.
void rgb_to_yuv(int r, int g, int b, int& y, int& u, int& v) {
    // Fixed point with weights scaled by 256, where adding 128 rounds before the shift. Black
    // gives 16 and white gives (56100 + 128 >> 8) + 16 = 235.
    y = ((66 * r + 129 * g + 25 * b + 128) >> 8) + 16;
    // The chroma weights in each row sum to zero, so any grey lands on the neutral 128.
    u = ((-38 * r - 74 * g + 112 * b + 128) >> 8) + 128;
    v = ((112 * r - 94 * g - 18 * b + 128) >> 8) + 128;
}

void draw_frame(int frame, int fps, int w, int h, std::vector<unsigned char>& Y, std::vector<unsigned char>& U,
                std::vector<unsigned char>& V) {
    double t = double(frame) / fps;
    // One pulse a second, between 0.22 and 0.34 of the height.
    double radius = h * (0.28 + 0.06 * std::sin(t * 2 * M_PI));
    // A crossing takes two seconds, then wraps to the left edge: at width 320, frame 24 has t = 1
    // and the bar at 160.
    double bar = std::fmod(t * 0.5, 1.0) * w;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            double d = std::hypot(x - w / 2.0, y - h / 2.0);
            int r = 10, g = 18, b = 24;                                      // the dark ground
            if (std::fabs(d - radius) < h * 0.04) r = 72, g = 198, b = 201;  // the ring
            // Tested after the ring, so the bar covers it where they cross.
            if (std::fabs(x - bar) < 3) r = 230, g = 250, b = 250;           // the sweep
            int yy, uu, vv;
            rgb_to_yuv(r, g, b, yy, uu, vv);
            Y[size_t(y) * w + x] = (unsigned char)yy;
            // 4:2:0 keeps one chroma sample per 2x2 block, taken here from its top-left pixel
            // without averaging. The halved indexes rely on even sizes, which main ensures.
            if (x % 2 == 0 && y % 2 == 0) {
                U[size_t(y / 2) * (w / 2) + x / 2] = (unsigned char)uu;
                V[size_t(y / 2) * (w / 2) + x / 2] = (unsigned char)vv;
            }
        }
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2 && argc != 5) {
        std::fprintf(stderr, "usage: make_clip OUTPUT.ogv [WIDTH HEIGHT SECONDS]\n");
        return 2;
    }
    // Theora frame sizes must be multiples of 16, so sizes round down: 100 becomes 96. Anything
    // from 0 to 15, or text that is not a number, becomes 0 and is refused below.
    int w = argc == 5 ? std::atoi(argv[2]) & ~15 : 320;
    int h = argc == 5 ? std::atoi(argv[3]) & ~15 : 176;
    double seconds = argc == 5 ? std::atof(argv[4]) : 2.0;
    const int fps = 24;
    if (w <= 0 || h <= 0 || seconds <= 0) {
        std::fprintf(stderr, "make_clip: bad size or length\n");
        return 2;
    }

    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = unsigned(w);
    info.frame_height = info.pic_height = unsigned(h);
    info.fps_numerator = fps;
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.pixel_fmt = TH_PF_420;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.quality = 32;
    th_enc_ctx* enc = th_encode_alloc(&info);
    th_info_clear(&info);
    FILE* out = std::fopen(argv[1], "wb");
    if (!enc || !out) {
        std::fprintf(stderr, "make_clip: cannot start writing %s\n", argv[1]);
        return 1;
    }

    ogg_stream_state stream;
    ogg_stream_init(&stream, 0x58454e4f);
    th_comment comment;
    th_comment_init(&comment);
    ogg_packet packet;
    ogg_page page;
    bool ok = true;
    // Headers: the first alone on its page, the others flushed before any frame.
    for (int first = 1; th_encode_flushheader(enc, &comment, &packet) > 0; first = 0) {
        ogg_stream_packetin(&stream, &packet);
        if (first)
            while (ogg_stream_flush(&stream, &page)) ok = ok && write_page(out, page);
    }
    while (ogg_stream_flush(&stream, &page)) ok = ok && write_page(out, page);

    std::vector<unsigned char> Y(size_t(w) * h), U(size_t(w / 2) * (h / 2)), V(U.size());
    // Fractions of a frame are dropped; the default 2.0 seconds gives 48.
    int frames = int(seconds * fps);
    for (int f = 0; f < frames && ok; ++f) {
        draw_frame(f, fps, w, h, Y, U, V);
        // Each plane is width, height, stride and data; stride equals width because the vectors
        // have no row padding.
        th_ycbcr_buffer yuv = {{w, h, w, Y.data()}, {w / 2, h / 2, w / 2, U.data()}, {w / 2, h / 2, w / 2, V.data()}};
        ok = th_encode_ycbcr_in(enc, yuv) == 0;
        // The flag on the last frame makes the encoder mark its final packet as the end of the
        // stream.
        while (ok && th_encode_packetout(enc, f == frames - 1, &packet) > 0) {
            // Pageout yields a page only once enough data has gathered, so the flush after the
            // loop writes what remains.
            ogg_stream_packetin(&stream, &packet);
            while (ogg_stream_pageout(&stream, &page)) ok = ok && write_page(out, page);
        }
    }
    while (ogg_stream_flush(&stream, &page)) ok = ok && write_page(out, page);

    th_comment_clear(&comment);
    ogg_stream_clear(&stream);
    th_encode_free(enc);
    // The close comes first in the expression so that it runs even after a failure, and its result
    // counts because buffered bytes may only reach the disk here.
    ok = (std::fclose(out) == 0) && ok;
    if (!ok) std::fprintf(stderr, "make_clip: writing %s failed\n", argv[1]);
    return ok ? 0 : 1;
}
