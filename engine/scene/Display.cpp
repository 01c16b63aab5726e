// Display: the design-to-frame mapping for the two resolution policies.
#include "engine/scene/Display.h"

#include <algorithm>

namespace eng {

// Maps a fixed design area onto a frame of pixels with one uniform scale. Accepted changes of
// frame size, design size or policy end in recompute(), which refreshes the scale and viewport
// that the conversions read. Design y points up and screen y points down, so the point conversions
// subtract y from a height.
const char* policyName(ResolutionPolicy p) {
    switch (p) {
        case ResolutionPolicy::ShowAll: return "show-all";
        case ResolutionPolicy::NoBorder: return "no-border";
        case ResolutionPolicy::None: break;
    }
    return "none";
}

bool Display::createView(const std::string& name, Rect rect, float zoom) {
    if (!viewFactory_ || !viewFactory_(name, rect, zoom)) return false;
    hasView_ = true;
    viewName_ = name;
    // A 750x1334 rect at zoom 0.5 gives a frame of 375x667 pixels.
    setFrameSize(Size(rect.size.width * zoom, rect.size.height * zoom));
    return true;
}

void Display::setView(const std::string& name, Size frameSizePixels) {
    hasView_ = true;
    viewName_ = name;
    setFrameSize(frameSizePixels);
}

void Display::setFrameSize(Size pixels) {
    frame_ = pixels;
    recompute();
}

void Display::setDesignResolution(Size design, ResolutionPolicy policy) {
    // Keeps the previous design size, since recompute() divides by both sides.
    if (design.width <= 0 || design.height <= 0) return;
    design_ = design;
    policy_ = policy;
    designSet_ = policy != ResolutionPolicy::None;
    recompute();
}

void Display::recompute() {
    if (!designSet_ || frame_.width <= 0 || frame_.height <= 0) {
        scaleX_ = scaleY_ = 1;
        viewport_ = Rect(0, 0, frame_.width, frame_.height);
        return;
    }
    // Design 100x200 in a 300x400 frame gives ratios 3 and 2. ShowAll takes 2: a 200x400 viewport
    // at x = 50, with bars left and right. NoBorder takes 3: a 300x600 viewport at y = -100, cut
    // off above and below.
    const float rx = frame_.width / design_.width, ry = frame_.height / design_.height;
    const float s = policy_ == ResolutionPolicy::ShowAll ? std::min(rx, ry) : std::max(rx, ry);
    scaleX_ = scaleY_ = s;
    const float w = design_.width * s, h = design_.height * s;
    viewport_ = Rect((frame_.width - w) / 2, (frame_.height - h) / 2, w, h);
}

Size Display::getVisibleSize() const {
    if (!designSet_) return frame_;
    if (policy_ == ResolutionPolicy::NoBorder)
        return Size(std::min(design_.width, frame_.width / scaleX_), std::min(design_.height, frame_.height / scaleY_));
    return design_;
}

Vec2 Display::getVisibleOrigin() const {
    if (!designSet_ || policy_ != ResolutionPolicy::NoBorder) return {};
    Size v = getVisibleSize();
    // The cut is shared equally by both sides: with 200 units of height and 133.3 visible, the
    // origin is at y = 33.3.
    return Vec2((design_.width - v.width) / 2, (design_.height - v.height) / 2);
}

Vec2 Display::designToScreen(Vec2 w) const {
    if (!designSet_) return Vec2(w.x, frame_.height - w.y);
    return Vec2(viewport_.origin.x + w.x * scaleX_, viewport_.origin.y + (design_.height - w.y) * scaleY_);
}

Vec2 Display::screenToDesign(Vec2 p) const {
    if (!designSet_) return Vec2(p.x, frame_.height - p.y);
    return Vec2((p.x - viewport_.origin.x) / scaleX_, design_.height - (p.y - viewport_.origin.y) / scaleY_);
}

Transform2D Display::designToFrameTransform() const {
    // Frame pixels with y up: the renderer flips y itself when it writes rows.
    Transform2D t;
    if (!designSet_) return t;
    t.a = scaleX_;
    t.d = scaleY_;
    t.tx = viewport_.origin.x;
    // The viewport is stored with y down, so its bottom edge is turned into a distance from the
    // frame's bottom.
    t.ty = frame_.height - (viewport_.origin.y + viewport_.size.height);
    return t;
}

}  // namespace eng
