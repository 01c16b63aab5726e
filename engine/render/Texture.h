// Texture: a picture made ready for drawing, shared by every node that shows it.
//
// Contract:
//  - A texture is a counted object (see Object.h): create() returns it autoreleased, null for an empty
//    picture. Holders (sprites, the texture cache) retain it.
//  - It is immutable: its pixels never change after create(), so a renderer may upload it once and
//    reuse the upload for as long as the texture lives. To show different pixels, make a new texture.
//  - It is renderer-independent. Each renderer keeps its own upload, keyed by id(), and frees it
//    after the texture is gone (lifetime() tells it when); a texture may be drawn by several
//    renderers, and may outlive or die before any of them.
//  - Sizes: pixelWidth()/pixelHeight() are the picture's. pixelsPerUnit is how many of its pixels make
//    one design unit: 1 for art drawn at design size, the frame scale for text rendered sharp for the
//    frame. size() is the size in design units (pixels / pixelsPerUnit), what a node takes as its
//    content size.
//  - A texture made from a file (createDeferred) knows its size from the file's header and decodes its
//    pixels when first drawn (picture() or isOpaque() asked), so a room's pictures cost memory only once
//    they are shown. While nothing draws it for kIdleFrames frame steps it lets its pixels go again
//    (releaseIdlePictures(), which the stage calls every frame step) and decodes the same file again
//    when it is next drawn. A file that no longer decodes then draws nothing, and decodeError() says
//    why. Textures made from pixels in memory (create) keep them for life.
//  - When a room is left or a close-up closed, what it showed need not wait out kIdleFrames:
//    releaseUndrawnAfterNextFrame() asks that the next drawn frame decide. Every file picture that frame
//    does not draw lets its pixels go at the next frame step, and renderers free their uploads of them
//    at their next frame, as if they had been idle; what the new room shares with the old one was drawn,
//    so it stays.
//  - Main thread only for create, release and the deferred decode (the release pool is per frame).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Picture.h"

namespace eng {

class Texture : public Object {
public:
    // `name` is how messages and the recording renderer refer to it (usually the picture's file name).
    // pixelsPerUnit must be positive; anything else is taken as 1.
    static Texture* create(Picture picture, const std::string& name = {}, float pixelsPerUnit = 1.0f);
    // Decodes the picture into `rgba` (pixelWidth() x pixelHeight(), rows of `stride` bytes); false, with
    // the reason in `error`, when it cannot.
    using Decoder = std::function<bool(std::uint8_t* rgba, std::size_t stride, std::string* error)>;
    // A texture of a picture of that size whose pixels `decode` makes when they are first needed.
    // Null when a side is not positive.
    static Texture* createDeferred(Decoder decode, int width, int height, const std::string& name = {},
                                   float pixelsPerUnit = 1.0f);
    ~Texture() override;

    // Frame steps without a draw after which a deferred texture lets its pixels go (about three
    // seconds at 30 frames a second: a room left behind, not a picture blinking).
    static constexpr std::uint64_t kIdleFrames = 90;
    // One frame step: lets the pixels of deferred textures go that were not drawn for kIdleFrames.
    // Returns how many let them go.
    static std::size_t releaseIdlePictures();
    // See the contract: the next drawn frame marks what it does not draw as idle.
    static void releaseUndrawnAfterNextFrame();
    // Called by the renderer at the end of every frame it draws.
    static void frameDrawn();
    // Pictures last drawn before this frame step count as idle (renderers free their uploads of them).
    static std::uint64_t releaseHorizon() { return horizon(); }
    // Called by the renderer for every draw of the texture.
    void markDrawn() const { lastDrawn_ = frameClock(); }
    // The frame step count that idle times are measured in (renderers age their uploads by it too).
    static std::uint64_t frameNow() { return frameClock(); }

    const std::string& name() const { return name_; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in design units.
    Size size() const;
    // The whole picture as a region in texture pixels (origin top-left), for drawTexture().
    Rect bounds() const;
    // The pixels (decoded now for a deferred texture that has none).
    const Picture& picture() const;
    // True when every pixel has alpha 255: drawing it at full opacity needs no blending.
    bool isOpaque() const;
    // For a deferred texture: lets the pixels go now (a renderer that holds its own copy calls this after
    // uploading); picture() decodes them again when asked. Does nothing for other textures.
    void releasePixels() const;
    // For a renderer's own buffer of the texture's size: the pixels decoded straight into it when they
    // are not in memory (no picture in between), else copied. False when they cannot be had.
    bool copyPixelsInto(std::uint8_t* rgba, std::size_t stride) const;
    // Whether the pixels are in memory now.
    bool isDecoded() const { return !deferred_ || decoded_; }
    // Why the last deferred decode failed; empty when it did not.
    const std::string& decodeError() const { return decodeError_; }

    // Unique for the life of the process, never reused: a backend's key for its upload.
    std::uint64_t id() const { return id_; }
    // Expires when the texture is destroyed; backends hold the weak side to know when to free uploads.
    std::weak_ptr<const void> lifetime() const { return alive_; }

private:
    Texture() = default;
    static std::uint64_t& frameClock();
    static std::uint64_t& horizon();
    static bool& releaseAsked();
    void adopt(Picture picture) const;  // takes the pixels and works out opacity
    void decodeNow() const;

    // Mutable: a deferred texture fills them on first use; what a caller sees never changes.
    mutable Picture picture_;
    mutable bool opaque_ = false;
    mutable bool decoded_ = false;
    mutable bool opacityKnown_ = false;  // opaque_ holds for the file even while its pixels are gone
    mutable std::string decodeError_;
    mutable std::uint64_t lastDrawn_ = 0;
    Decoder decode_;
    bool deferred_ = false;
    int width_ = 0, height_ = 0;
    std::string name_;
    float pixelsPerUnit_ = 1.0f;
    std::uint64_t id_ = 0;
    std::shared_ptr<const void> alive_;
};

}  // namespace eng
