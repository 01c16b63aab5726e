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
//  - Main thread only for create and release (the release pool is per frame).
#pragma once

#include <cstdint>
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

    const std::string& name() const { return name_; }
    int pixelWidth() const { return picture_.width(); }
    int pixelHeight() const { return picture_.height(); }
    float pixelsPerUnit() const { return pixelsPerUnit_; }
    // Size in design units.
    Size size() const;
    // The whole picture as a region in texture pixels (origin top-left), for drawTexture().
    Rect bounds() const;
    const Picture& picture() const { return picture_; }
    // True when every pixel has alpha 255: drawing it at full opacity needs no blending.
    bool isOpaque() const { return opaque_; }

    // Unique for the life of the process, never reused: a backend's key for its upload.
    std::uint64_t id() const { return id_; }
    // Expires when the texture is destroyed; backends hold the weak side to know when to free uploads.
    std::weak_ptr<const void> lifetime() const { return alive_; }

private:
    Texture() = default;

    Picture picture_;
    std::string name_;
    float pixelsPerUnit_ = 1.0f;
    bool opaque_ = false;
    std::uint64_t id_ = 0;
    std::shared_ptr<const void> alive_;
};

}  // namespace eng
