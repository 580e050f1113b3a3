#pragma once
// A parsed SVG (librsvg) that can be rendered at any scale into an RGBA32 surface.

#include <filesystem>
#include <memory>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

class SvgDocument {
public:
    // Null (after one error line naming `label`) when the data is not a usable SVG.
    static std::unique_ptr<SvgDocument> parse(std::string_view data, const std::string& label);
    ~SvgDocument();
    SvgDocument(const SvgDocument&) = delete;
    SvgDocument& operator=(const SvgDocument&) = delete;

    // The document's own size in pixels (width/height, else its view box).
    Vec2 size() const { return size_; }
    // A w×h surface showing the document scaled by `scale`, its point `origin` at the corner.
    SurfacePtr render(Vec2 scale, Vec2 origin, int w, int h) const;

private:
    SvgDocument(void* handle, Vec2 size) : handle_(handle), size_(size) {}
    void* handle_;  // RsvgHandle, kept out of the header
    Vec2 size_;
};

}  // namespace engine
