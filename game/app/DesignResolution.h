// The launch-time choice of design resolution and resolution policy for a screen size.
#pragma once

#include "engine/app/Application.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Display.h"

namespace glim {

struct DesignChoice {
    eng::Size size;
    eng::ResolutionPolicy policy;
};

// 750x1334 show-all for screens within ±0.01 of that aspect; 1024x1362 no-border on an iPad; otherwise the
// screen's own size, clamped first to height 1625 and then to width 1000, with no-border.
DesignChoice chooseDesignResolution(float screenWidth, float screenHeight, eng::Platform platform);

}  // namespace glim
