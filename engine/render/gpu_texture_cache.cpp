/*
 * Keeps the SDL textures of one renderer: uploads of a picture's pixels per raster bucket, an
 * alpha-scaled copy beside an upload, and baked looks that are cut, flipped, tinted and turned in
 * advance. During a frame callers ask base(), faded() or variant(), which look up the picture
 * through entry_for() and stamp what is used with frame_. end_frame() must close the frame,
 * because ageing, both budgets and the step from candidate to bake compare those stamps with
 * frame_. Creating and dropping textures change upload_bytes_ and baked_pixels_ by matching
 * amounts, and the budgets rely on these sums.
 */
#include "engine/render/gpu_texture_cache.h"

#include <algorithm>
#include <cmath>

#include "engine/render/texture.h"

namespace engine {

namespace {

// Works in place and expects four bytes per pixel; the tint's top byte scales the first byte in
// memory. The + 127 rounds to nearest: a channel of 200 under a tint byte of 128 gives (25600 +
// 127) / 255 = 100.
void flip_and_tint(SDL_Surface* s, bool flip_h, bool flip_v, uint32_t tint) {
    auto* px = static_cast<uint8_t*>(s->pixels);
    const uint32_t m[4] = {tint >> 24, (tint >> 16) & 0xff, (tint >> 8) & 0xff, tint & 0xff};
    if (tint != 0xffffffff) {
        for (int y = 0; y < s->h; ++y) {
            uint8_t* p = px + y * s->pitch;
            for (int x = 0; x < s->w * 4; x += 4)
                for (int c = 0; c < 4; ++c) p[x + c] = uint8_t((p[x + c] * m[c] + 127) / 255);
        }
    }
    auto pixel = [&](int x, int y) { return reinterpret_cast<uint32_t*>(px + y * s->pitch) + x; };
    if (flip_h)
        for (int y = 0; y < s->h; ++y) std::reverse(pixel(0, y), pixel(0, y) + s->w);
    // Only the upper half is walked, since going over every row would swap the picture back again.
    // With an odd height the middle row stays where it is.
    if (flip_v)
        for (int y = 0; y < s->h / 2; ++y) std::swap_ranges(pixel(0, y), pixel(0, y) + s->w, pixel(0, s->h - 1 - y));
}

// ARGB8888 rows: alpha is the top byte of each pixel.
bool all_opaque(const uint8_t* pixels, int pitch, int w, int h) {
    // Stops at the first pixel that is not fully opaque; a picture without pixels counts as
    // opaque.
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(pixels + size_t(y) * size_t(pitch));
        for (int x = 0; x < w; ++x)
            if ((row[x] >> 24) != 0xff) return false;
    }
    return true;
}

}  // namespace

// The cache must go before its renderer does, because SDL_DestroyRenderer frees the textures that
// belong to it.
GpuTextureCache::~GpuTextureCache() {
    for (auto& [id, entry] : entries_) release(entry);
}

void GpuTextureCache::release(Entry& entry) {
    for (auto& [bucket, upload] : entry.buckets) drop_upload(upload);
    entry.buckets.clear();
    for (auto& v : entry.variants) drop_bake(v);
    entry.variants.clear();
}

// Does nothing for a look that has no bake, so callers need not check. The pixels given back must
// equal what variant() charged, key.w times key.h, or the bake budget drifts.
void GpuTextureCache::drop_bake(Variant& v) {
    if (!v.baked) return;
    SDL_DestroyTexture(v.baked);
    v.baked = nullptr;
    baked_pixels_ -= int64_t(v.key.w) * v.key.h;
}

// The size has to be read before the copy is destroyed. Its bytes leave both the upload's own
// count and the cache total, because faded() added them to both.
void GpuTextureCache::drop_faded(Upload& upload) {
    if (!upload.faded) return;
    int w = 0, h = 0;
    SDL_QueryTexture(upload.faded, nullptr, nullptr, &w, &h);
    SDL_DestroyTexture(upload.faded);
    upload.faded = nullptr;
    upload.bytes -= int64_t(w) * h * 4;
    upload_bytes_ -= int64_t(w) * h * 4;
}

void GpuTextureCache::drop_upload(Upload& upload) {
    // The faded copy goes first, so that upload.bytes then covers the base texture alone and
    // nothing is subtracted from the total twice.
    drop_faded(upload);
    if (!upload.texture) return;
    SDL_DestroyTexture(upload.texture);
    upload.texture = nullptr;
    upload_bytes_ -= upload.bytes;
    upload.bytes = 0;
}

GpuTextureCache::Entry& GpuTextureCache::entry_for(const std::shared_ptr<Texture>& texture) {
    // The entry holds its texture weakly and so never keeps a picture alive; end_frame() clears
    // the entry once the owner has gone.
    Entry& entry = entries_[texture->id()];
    if (entry.owner.expired()) entry.owner = texture;
    if (entry.version != texture->version()) {
        // New pixels: every bake is stale; uploads are refilled when next used.
        for (auto& v : entry.variants) drop_bake(v);
        entry.variants.clear();
        entry.version = texture->version();
    }
    return entry;
}

SDL_Texture* GpuTextureCache::upload(SDL_Surface* pixels, SDL_Texture* reuse) {
    if (!pixels) return nullptr;
    int w = 0, h = 0;
    if (reuse) SDL_QueryTexture(reuse, nullptr, nullptr, &w, &h);
    SDL_Texture* texture = reuse;
    // With nothing to reuse, w and h are still 0, so a picture with any pixels gets a new texture.
    // On a size mismatch `reuse` is destroyed even if creating its successor fails, so the caller
    // must replace its own pointer with the result.
    if (w != pixels->w || h != pixels->h) {
        if (reuse) SDL_DestroyTexture(reuse);
        // ARGB8888 is the software renderer's own format: blits from it take the fast paths.
        texture =
            SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, pixels->w, pixels->h);
        if (!texture) return nullptr;
    }
    void* locked;
    int pitch;
    bool opaque = false;
    if (SDL_LockTexture(texture, nullptr, &locked, &pitch) == 0) {
        SDL_ConvertPixels(pixels->w, pixels->h, pixels->format->format, pixels->pixels, pixels->pitch,
                          SDL_PIXELFORMAT_ARGB8888, locked, pitch);
        // Has to happen before the unlock, after which `locked` may no longer be read.
        opaque = all_opaque(static_cast<const uint8_t*>(locked), pitch, pixels->w, pixels->h);
        SDL_UnlockTexture(texture);
    }
    // Blending opaque pixels gives the same pixels at several times the cost: such an
    // upload is copied (Renderer::copy_with_mods blends it again when a copy needs it).
    SDL_SetTextureBlendMode(texture, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return texture;
}

SDL_Texture* GpuTextureCache::base(const std::shared_ptr<Texture>& texture, int bucket) {
    if (!texture->is_vector()) bucket = 0;
    Entry& entry = entry_for(texture);
    Upload& held = entry.buckets[bucket];
    // Only a picture with no upload at all waits here; one whose upload is merely out of date is
    // refilled below at once. The empty Upload left in the map is swept by end_frame().
    if (!held.texture && gathering_ && workers_ && !texture->raster_ready(bucket)) {
        texture->prepare(bucket, *workers_);
        ++waiting_now_;
        return nullptr;
    }
    if (!held.texture || held.version != entry.version) {
        // The faded copy was made from the old pixels and perhaps at another size. Dropping it
        // here is what lets faded() compare nothing but the alpha.
        drop_faded(held);
        SDL_Surface* pixels = texture->raster(bucket);
        held.texture = upload(pixels, held.texture);
        // The old size is taken off before the new one is added, so a refill at the same size
        // leaves the total unchanged. If the upload failed, bytes is 0 and the null texture makes
        // the next call try again.
        upload_bytes_ -= held.bytes;
        held.bytes = held.texture && pixels ? int64_t(pixels->w) * pixels->h * 4 : 0;
        upload_bytes_ += held.bytes;
        held.version = entry.version;
    }
    held.last_frame = frame_;
    return held.texture;
}

SDL_Texture* GpuTextureCache::faded(const std::shared_ptr<Texture>& texture, int bucket, uint8_t alpha) {
    SDL_Texture* source = base(texture, bucket);
    if (!source) return nullptr;
    // The bucket is normalised just as in base(), so this finds the very upload whose texture was
    // returned.
    Upload& held = entry_for(texture).buckets[texture->is_vector() ? bucket : 0];
    int w = 0, h = 0;
    SDL_QueryTexture(source, nullptr, nullptr, &w, &h);
    if (held.faded && held.faded_alpha == alpha) {
        held.faded_frame = frame_;
        return held.faded;
    }
    // One fade a frame: a picture drawn at several alphas at once takes SDL's mods instead.
    if (held.faded && held.faded_frame == frame_) return nullptr;
    held.faded_frame = frame_;
    if (!held.faded) {
        held.faded = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
        if (!held.faded) return nullptr;
        SDL_SetTextureBlendMode(held.faded, SDL_BLENDMODE_BLEND);
        held.bytes += int64_t(w) * h * 4;
        upload_bytes_ += int64_t(w) * h * 4;
    }
    void *from = nullptr, *to = nullptr;
    int from_pitch = 0, to_pitch = 0;
    if (SDL_LockTexture(source, nullptr, &from, &from_pitch) != 0) return nullptr;
    if (SDL_LockTexture(held.faded, nullptr, &to, &to_pitch) != 0) {
        SDL_UnlockTexture(source);
        return nullptr;
    }
    const uint32_t scale = alpha;
    for (int y = 0; y < h; ++y) {
        const auto* in = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from) + size_t(y) * from_pitch);
        auto* out = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(to) + size_t(y) * to_pitch);
        // Colour bits stay as they are and only the alpha is scaled, rounded to nearest: an opaque
        // pixel at alpha 64 becomes (255 * 64 + 127) / 255 = 64.
        for (int x = 0; x < w; ++x) out[x] = (in[x] & 0xffffff) | ((in[x] >> 24) * scale + 127) / 255 << 24;
    }
    SDL_UnlockTexture(held.faded);
    SDL_UnlockTexture(source);
    held.faded_alpha = alpha;
    return held.faded;
}

SDL_Texture* GpuTextureCache::bake(Texture& texture, const VariantKey& key) {
    SurfacePtr pixels = texture.render_region_at(key.source, key.w, key.h);
    if (!pixels) return nullptr;
    flip_and_tint(pixels.get(), key.flip_h, key.flip_v, key.tint);
    SDL_Texture* flat = upload(pixels.get());
    // An unturned look keeps the flat upload as its bake. Otherwise the flat texture is only a
    // step on the way and is destroyed whether or not the turn succeeded.
    if (!flat || key.degrees == 0) return flat;
    SDL_Texture* out = turned(flat, key);
    SDL_DestroyTexture(flat);
    return out;
}

SDL_Texture* GpuTextureCache::turned(SDL_Texture* flat, const VariantKey& key) {
    // SDL turns it once into a target of the bounding box; the frame's target and clip are put back.
    double rad = key.degrees * PI / 180;
    double c = std::fabs(std::cos(rad)), s = std::fabs(std::sin(rad));
    // The bounding box of the turned picture. The cosine of 90 degrees does not come out as
    // exactly zero, so the small subtraction keeps ceil from adding a pixel: 100×50 turned by 90
    // degrees gives 50×100, not 51×101.
    int w = int(std::ceil(key.w * c + key.h * s - 1e-3)), h = int(std::ceil(key.w * s + key.h * c - 1e-3));
    SDL_Texture* out = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!out) return nullptr;
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect clip;
    SDL_RenderGetClipRect(renderer_, &clip);
    // Kept apart from the rectangle, because SDL reports an empty rectangle when clipping is off,
    // and only passing null turns clipping off again.
    bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_SetRenderTarget(renderer_, out);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The pixels are copied with their alpha as it is; blending them onto the cleared target would
    // change half-transparent ones.
    SDL_SetTextureBlendMode(flat, SDL_BLENDMODE_NONE);
    // Centres the unturned picture in the box, and SDL turns it about that centre. For 100×50 in a
    // 50×100 box the corner lies at (-25, 25), partly outside until turned.
    SDL_FRect dest{(w - key.w) / 2.f, (h - key.h) / 2.f, float(key.w), float(key.h)};
    SDL_RenderCopyExF(renderer_, flat, nullptr, &dest, key.degrees, nullptr, SDL_FLIP_NONE);
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(out, SDL_BLENDMODE_BLEND);
    return out;
}

SDL_Texture* GpuTextureCache::variant(const std::shared_ptr<Texture>& texture, const VariantKey& key) {
    Entry& entry = entry_for(texture);
    auto found =
        std::find_if(entry.variants.begin(), entry.variants.end(), [&](const Variant& v) { return v.key == key; });
    int64_t pixels = int64_t(key.w) * key.h;
    if (found == entry.variants.end()) {
        // A look seen for the first time is only noted. Seen first in frame 5 and again in frame
        // 6, it has first_frame 5 < 6 and is baked then; if frame 6 passes without it, end_frame()
        // forgets it.
        entry.variants.push_back({key, nullptr, frame_, frame_});
        shown_pixels_ += pixels;
        return nullptr;
    }
    Variant& v = *found;
    // Counts a look once per frame however often it is drawn, since this sum sets the next bake
    // budget.
    if (v.last_frame != frame_) shown_pixels_ += pixels;
    if (v.last_frame + 1 < frame_) v.first_frame = frame_;  // the look lapsed: start over
    v.last_frame = frame_;
    // Gathering: a bake waits for the raster it is cut from.
    if (!v.baked && gathering_ && workers_ && !texture->raster_ready(Texture::bucket_for(key.source, key.w, key.h))) {
        texture->prepare(Texture::bucket_for(key.source, key.w, key.h), *workers_);
        ++waiting_now_;
        return nullptr;
    }
    // make_room() comes last because it drops other bakes, which is only worth doing when this
    // look is about to be baked. It clears pointers without erasing list elements, so `v` stays
    // valid.
    if (!v.baked && v.first_frame < frame_ && make_room(pixels)) {
        v.baked = bake(*texture, key);
        if (v.baked) baked_pixels_ += pixels;
    }
    return v.baked;
}

bool GpuTextureCache::make_room(int64_t pixels) {
    while (baked_pixels_ + pixels > budget_) {
        Variant* oldest = nullptr;
        for (auto& [id, entry] : entries_)
            for (Variant& v : entry.variants)
                if (v.baked && v.last_frame < frame_ && (!oldest || v.last_frame < oldest->last_frame)) oldest = &v;
        // What is left was drawn this frame and must stay, so the caller gets no bake and draws
        // with mods.
        if (!oldest) return false;
        drop_bake(*oldest);
    }
    return true;
}

void GpuTextureCache::end_frame() {
    for (auto it = entries_.begin(); it != entries_.end();) {
        Entry& entry = it->second;
        if (entry.owner.expired()) {
            release(entry);
            it = entries_.erase(it);
            continue;
        }
        // A candidate not seen this frame never held; a bake idle for long is dropped.
        std::erase_if(entry.variants, [&](Variant& v) {
            // A bake last drawn in frame 10 is still kept at the end of frame 310 and goes at the
            // end of frame 311.
            bool stale = v.baked ? v.last_frame + BAKED_IDLE_FRAMES < frame_ : v.last_frame < frame_;
            if (stale) drop_bake(v);
            return stale;
        });
        // An upload not drawn for long goes; it is made again if it is ever drawn again.
        for (auto bucket = entry.buckets.begin(); bucket != entry.buckets.end();) {
            Upload& upload = bucket->second;
            if (upload.faded_frame < frame_) drop_faded(upload);
            if (upload.last_frame + UPLOAD_IDLE_FRAMES < frame_) drop_upload(upload);
            // Also sweeps buckets that never got a texture, or lost theirs to keep_to_budget() in
            // an earlier frame.
            bucket = upload.texture ? std::next(bucket) : entry.buckets.erase(bucket);
        }
        // One copy of a picture, the upload, once no bake waits to be cut from the CPU raster.
        bool bakes_waiting =
            std::any_of(entry.variants.begin(), entry.variants.end(), [](const Variant& v) { return !v.baked; });
        // A look noted this frame may be baked in the next one and needs the raster for it, so
        // releasing waits until every remaining look has its bake.
        if (!bakes_waiting) {
            auto texture = entry.owner.lock();
            for (auto& [bucket, upload] : entry.buckets) texture->release_raster(bucket);
        }
        ++it;
    }
    // Must run before frame_ moves on, or everything drawn in this frame would look old enough to
    // drop.
    keep_to_budget();
    // Two Mi pixels of looks shown would give three Mi, which is raised to the floor of four;
    // eight Mi give twelve.
    budget_ = std::clamp(shown_pixels_ * 3 / 2, MIN_BAKED_PIXELS, MAX_BAKED_PIXELS);
    shown_pixels_ = 0;
    waiting_ = waiting_now_;
    waiting_now_ = 0;
    ++frame_;
}

void GpuTextureCache::keep_to_budget() {
    while (resident_bytes() > resident_budget_) {
        // The least recently drawn of all uploads and bakes not drawn this frame.
        Upload* upload = nullptr;
        Variant* bake = nullptr;
        // Starting at the current frame with a strict comparison leaves out everything drawn in
        // this frame. At most one of the two pointers is set, and when neither is, the loop ends
        // even though the budget is still exceeded.
        uint64_t oldest = frame_;
        for (auto& [id, entry] : entries_) {
            for (auto& [bucket, u] : entry.buckets)
                if (u.texture && u.last_frame < oldest) oldest = u.last_frame, upload = &u, bake = nullptr;
            for (Variant& v : entry.variants)
                if (v.baked && v.last_frame < oldest) oldest = v.last_frame, bake = &v, upload = nullptr;
        }
        if (upload)
            drop_upload(*upload);
        else if (bake)
            drop_bake(*bake);
        else
            return;
    }
}

size_t GpuTextureCache::baked_count() const {
    size_t n = 0;
    for (auto& [id, entry] : entries_)
        n += std::count_if(entry.variants.begin(), entry.variants.end(), [](const Variant& v) { return v.baked; });
    return n;
}

}  // namespace engine
