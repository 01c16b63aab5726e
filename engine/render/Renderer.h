// Renderer: the drawing interface every node draws through, in design (world) coordinates.
//
// How a node draws
// ----------------
//  - Node::visit() gives draw() a DrawState. state.transform maps the node's local space (origin at
//    the bottom-left of its content rectangle, y up, design units) to world space, and state.opacity
//    is the cascaded opacity 0..1. Pass both to the renderer as they are; never fold the view
//    (letterbox) transform in yourself: the stage sets it once per frame.
//  - A picture: renderer->drawTexture(texture, state.transform, Rect(0, 0, w, h), region,
//    {tint, state.opacity, flipX, flipY}), with (w, h) the content size. `region` is in texture pixels
//    from the picture's top-left (an atlas frame rectangle as the atlas file gives it); the overload
//    without a region draws the whole texture. The region's top edge lands on the top of the local
//    rectangle, so pictures appear upright in a y-up world.
//  - A coloured panel: renderer->fillRect(state.transform, Rect(0, 0, w, h), colour, state.opacity).
//  - Clipping children: pushClip(state.transform, Rect(0, 0, w, h)) in beginClip() and popClip() in
//    endClip(), always paired. A rotated node clips to the axis-aligned box around it.
//  - Text: lay it out in design units (TextLayout.h), make its texture with renderText() at
//    renderer->pixelScale(state.transform) so it is sharp on this frame, and draw the result's texture
//    into the result's rectangle like a picture. Keep the texture and make a new one only when the text,
//    the box or that scale changes.
//  - Draw only from draw(), during a frame. Do not keep the renderer pointer: the stage passes the one
//    to use every frame.
//  - The stage, once a frame: beginFrame(display.getClearColor()),
//    setViewTransform(display.designToFrameTransform()), scene->visit(renderer, identity, 1),
//    endFrame(). The host tells the display the frame size the renderer reports (frameSize()).
//
// Contract
// --------
//  - Call order per frame: beginFrame(clear), any draws and clip pushes/pops, endFrame(). Draw and clip
//    calls outside a frame are ignored (and counted in stats().ignored). beginFrame() clears the whole
//    frame and forgets clips left over from the previous frame; endFrame() drops clips still pushed.
//  - The view transform maps world coordinates to frame pixels with the origin at the bottom-left of
//    the frame and y up: exactly Display::designToFrameTransform(). It stays until it is set again. The
//    renderer turns frame pixels into rows (y down) itself. The default is identity (one design unit is
//    one pixel).
//  - Colours are straight alpha. A draw's effective alpha is colour alpha x opacity; opacity is clamped
//    to 0..1. Drawing blends over what is there (source-over); a draw with zero alpha, or entirely
//    outside the current clip, is skipped (stats().culled).
//  - Clips are given in world coordinates and become the axis-aligned pixel box around them; a pushed
//    clip is intersected with the one in force, so nested clips only ever shrink. Pixel edges are
//    rounded to the nearest pixel boundary: a pixel is inside when its centre is. popClip() with no
//    clip pushed is ignored.
//  - A texture region is clipped to the texture; the local rectangle shrinks with it, so a region that
//    reaches past the picture never samples outside it.
//  - readFrame() returns the last finished frame as a Picture in screen order (row 0 at the top), or an
//    empty picture with the reason in `error` when the backend cannot read pixels back.
//  - No call throws. Renderers are used from the main thread only.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/render/Picture.h"

namespace eng {

class Texture;

// How a textured quad is drawn: colour multiplied into the texture, opacity, mirroring.
struct QuadStyle {
    Color tint = Color::white();
    float opacity = 1.0f;
    bool flipX = false;  // mirror left-right within the local rectangle
    bool flipY = false;  // mirror top-bottom
};

// An axis-aligned rectangle of whole frame pixels, origin top-left, y down.
struct PixelRect {
    int x = 0, y = 0, w = 0, h = 0;
    bool empty() const { return w <= 0 || h <= 0; }
    bool operator==(const PixelRect&) const = default;
};

// What a backend is asked to draw: the caller's arguments, plus the same quad resolved to frame pixels.
struct QuadCommand {
    Texture* texture = nullptr;  // null: a colour fill
    Transform2D toWorld;
    Rect local;                  // after clipping the region to the texture
    Rect region;                 // texture pixels (textures only)
    QuadStyle style;             // for fills: tint is the fill colour
    // Corners in frame pixels (origin top-left, y down), in the order local bottom-left,
    // bottom-right, top-right, top-left; uv in 0..1 with (0, 0) the texture's top-left.
    Vec2 corners[4];
    Vec2 uv[4];
    Color vertexColor;           // tint with alpha already multiplied by opacity
};

class Renderer {
public:
    struct FrameStats {
        int textured = 0;  // textured quads handed to the backend
        int filled = 0;    // colour fills handed to the backend
        int culled = 0;    // draws skipped as invisible (zero alpha, outside the clip, empty rectangle)
        int ignored = 0;   // calls made outside beginFrame()/endFrame(), or with a null texture
    };

    Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;
    virtual ~Renderer();

    // Frame size in pixels. A window's may change between frames (resizes); it is fixed during one.
    virtual Size frameSize() const = 0;

    void beginFrame(ColorF clear);
    void endFrame();
    bool inFrame() const { return inFrame_; }

    void setViewTransform(const Transform2D& worldToFrame) { view_ = worldToFrame; }
    const Transform2D& viewTransform() const { return view_; }
    // Frame pixels per design unit (the larger axis, so text made at this scale is never blurred).
    float viewScale() const;
    // Frame pixels per local unit of a node drawn with `toWorld`: view scale times the node's own scale.
    float pixelScale(const Transform2D& toWorld) const;

    // Draws `region` (texture pixels, origin top-left) of a texture into `local` (node space).
    void drawTexture(Texture* texture, const Transform2D& toWorld, const Rect& local, const Rect& region,
                     const QuadStyle& style = {});
    // Draws the whole texture into `local`.
    void drawTexture(Texture* texture, const Transform2D& toWorld, const Rect& local, const QuadStyle& style = {});
    void fillRect(const Transform2D& toWorld, const Rect& local, Color color, float opacity = 1.0f);

    void pushClip(const Rect& world);
    // Clips to the box around a node's local rectangle.
    void pushClip(const Transform2D& toWorld, const Rect& local);
    void popClip();
    std::size_t clipDepth() const { return clips_.size(); }
    // The clip in force in frame pixels; the whole frame when none is pushed.
    PixelRect currentClip() const;

    Picture readFrame(std::string* error = nullptr);

    // Counts of the current frame (reset by beginFrame()); after endFrame() those of the last frame.
    const FrameStats& stats() const { return stats_; }

protected:
    // Backend primitives. The base has checked call order, resolved transforms and clips, and culled.
    // Starts a frame: no clip, the whole frame cleared to `clear`.
    virtual void backendBegin(ColorF clear) = 0;
    virtual void backendEnd() = 0;
    // null: no clip. Never called with an empty rectangle (draws are culled instead).
    virtual void backendSetClip(const PixelRect* clip) = 0;
    virtual void backendQuad(const QuadCommand& quad) = 0;
    virtual Picture backendRead(std::string* error) = 0;

private:
    void submit(QuadCommand& quad);
    void applyClip();
    PixelRect frameRect() const;

    bool inFrame_ = false;
    Transform2D view_;
    std::vector<PixelRect> clips_;
    FrameStats stats_;
};

}  // namespace eng
