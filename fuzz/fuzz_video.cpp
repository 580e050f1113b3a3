// The video header reader (and the first frames) on any bytes, through a file in
// memory: a clip that is no clip, or too large, is refused with one line. Each Ogg
// page's checksum is set to match its mutated bytes first, or nearly every input would
// stop at the container and never reach the Theora headers.
#include <ogg/ogg.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "engine/video/ogv_decoder.h"

namespace {

void fix_page_checksums(std::vector<unsigned char>& bytes) {
    constexpr std::size_t HEADER = 27;
    std::size_t at = 0;
    while (at + HEADER <= bytes.size()) {
        if (std::memcmp(&bytes[at], "OggS", 4) != 0) {
            ++at;
            continue;
        }
        const std::size_t segments = bytes[at + 26];
        if (at + HEADER + segments > bytes.size()) return;
        std::size_t body = 0;
        for (std::size_t i = 0; i < segments; ++i) body += bytes[at + HEADER + i];
        const std::size_t header = HEADER + segments;
        if (at + header + body > bytes.size()) return;
        ogg_page page{&bytes[at], long(header), &bytes[at + header], long(body)};
        ogg_page_checksum_set(&page);
        at += header + body;
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const int fd = memfd_create("fuzz.ogv", 0);
    static const std::string path = "/proc/self/fd/" + std::to_string(fd);
    std::vector<unsigned char> bytes(data, data + size);
    fix_page_checksums(bytes);
    if (fd < 0 || ftruncate(fd, 0) != 0 || pwrite(fd, bytes.data(), bytes.size(), 0) != ssize_t(bytes.size())) return 0;
    engine::OgvDecoder video;
    if (!video.open(path)) return 0;
    std::vector<uint8_t> frame;
    for (int i = 0; i < 3 && video.next_frame(frame); ++i) {
    }
    return 0;
}
