// Display: the frame the game is drawn into and how design coordinates map onto it.
//
// Contract:
//  - The frame size is in pixels and belongs to the host (window or offscreen picture).
//  - Until a design resolution is set, the visible size is the frame size and design = frame pixels.
//  - ShowAll: one uniform scale, the smaller of the two ratios; everything of the design area is
//    visible, with bars where the aspect differs. NoBorder: the larger ratio; the frame is filled and
//    the overflow is cut off, so the visible size is smaller than the design size in one direction.
//  - Screen coordinates are frame pixels with the origin at the top left; design (world) coordinates
//    have the origin at the bottom left of the design area.
#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {

enum class ResolutionPolicy { None, ShowAll, NoBorder };

const char* policyName(ResolutionPolicy p);

class Display {
public:
    // The view is what frames are drawn into; on some hosts the game itself asks for one.
    using ViewFactory = std::function<bool(const std::string& name, Rect rect, float zoom)>;

    bool hasView() const { return hasView_; }
    const std::string& getViewName() const { return viewName_; }
    // Asks the host to make a view; false when it cannot (then nothing changes).
    bool createView(const std::string& name, Rect rect, float zoom);
    void setViewFactory(ViewFactory f) { viewFactory_ = std::move(f); }
    // The host reports a view it made itself (and the frame size with it).
    void setView(const std::string& name, Size frameSizePixels);

    Size getFrameSize() const { return frame_; }
    void setFrameSize(Size pixels);  // recomputes the mapping

    void setDesignResolution(Size design, ResolutionPolicy policy);
    Size getDesignSize() const { return design_; }
    ResolutionPolicy getPolicy() const { return policy_; }
    Size getVisibleSize() const;
    Vec2 getVisibleOrigin() const;
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Design area in frame pixels (may extend past the frame under NoBorder).
    Rect getViewport() const { return viewport_; }
    // world (design, y up) → frame pixels (y down), and back.
    Vec2 designToScreen(Vec2 world) const;
    Vec2 screenToDesign(Vec2 screen) const;
    // Transform that a renderer applies to world coordinates to reach frame pixels, y up.
    Transform2D designToFrameTransform() const;

    float getFrameInterval() const { return frameInterval_; }
    void setFrameInterval(float seconds) { frameInterval_ = seconds; }
    ColorF getClearColor() const { return clear_; }
    void setClearColor(ColorF c) { clear_ = c; }

private:
    void recompute();

    bool hasView_ = false;
    std::string viewName_;
    ViewFactory viewFactory_;
    Size frame_{750, 1334};
    Size design_{750, 1334};
    bool designSet_ = false;
    ResolutionPolicy policy_ = ResolutionPolicy::None;
    float scaleX_ = 1, scaleY_ = 1;
    Rect viewport_{0, 0, 750, 1334};
    float frameInterval_ = 1.0f / 60.0f;
    ColorF clear_{0, 0, 0, 1};
};

}  // namespace eng
