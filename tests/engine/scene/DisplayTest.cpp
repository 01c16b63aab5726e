// Display policies: visible size and the mapping between screen pixels and design coordinates.
#include "engine/scene/Display.h"

#include <gtest/gtest.h>

namespace {

using eng::Display;
using eng::ResolutionPolicy;

TEST(Display, WithoutDesignResolutionVisibleSizeIsTheFrame) {
    Display d;
    d.setFrameSize({1080, 2340});
    EXPECT_EQ(d.getVisibleSize(), eng::Size(1080, 2340));
}

// Each row gives a frame size, a design size and a policy, then the scale and visible size
// expected from them.
struct PolicyCase {
    float fw, fh, dw, dh;
    ResolutionPolicy policy;
    float scale, vw, vh;
};

TEST(Display, PoliciesScaleAndCropAsDocumented) {
    // ShowAll takes the smaller of the two frame-to-design ratios and NoBorder the larger. For a
    // 1080x2340 frame the ratios are 1.44 and about 1.754, so NoBorder shows only about 615.7 of
    // the 750 design units across.
    const PolicyCase cases[] = {
        {375, 667, 750, 1334, ResolutionPolicy::ShowAll, 0.5f, 750, 1334},
        {1080, 2340, 750, 1334, ResolutionPolicy::ShowAll, 1.44f, 750, 1334},  // bars above and below
        {1080, 2340, 750, 1334, ResolutionPolicy::NoBorder, 2340 / 1334.0f, 1080 / (2340 / 1334.0f), 1334},
        {1080, 2160, 750, 1334, ResolutionPolicy::NoBorder, 2160 / 1334.0f, 1080 / (2160 / 1334.0f), 1334},
    };
    for (const auto& c : cases) {
        Display d;
        d.setFrameSize({c.fw, c.fh});
        d.setDesignResolution({c.dw, c.dh}, c.policy);
        SCOPED_TRACE(testing::Message() << c.fw << "x" << c.fh << " " << eng::policyName(c.policy));
        EXPECT_NEAR(d.getScaleX(), c.scale, 1e-4);
        EXPECT_NEAR(d.getVisibleSize().width, std::min(c.vw, c.dw), 0.01);
        EXPECT_NEAR(d.getVisibleSize().height, std::min(c.vh, c.dh), 0.01);
    }
}

TEST(Display, ScreenAndDesignCoordinatesRoundTripWithTopLeftOrigin) {
    Display d;
    d.setFrameSize({375, 800});  // taller than 750x1334: bars top and bottom
    d.setDesignResolution({750, 1334}, ResolutionPolicy::ShowAll);
    // The ratios are 0.5 across and about 0.6 down, so ShowAll uses 0.5. The picture is then 667
    // high, which leaves 133 to split into bars of 66.5.
    const float bar = (800 - 1334 * 0.5f) / 2;
    // Design y grows upwards and screen y downwards, so the design's top edge, 1334, lands just
    // below the upper bar. This pins the absolute mapping, which a round trip alone would not.
    eng::Vec2 topLeft = d.designToScreen({0, 1334});
    EXPECT_NEAR(topLeft.x, 0, 1e-3);
    EXPECT_NEAR(topLeft.y, bar, 1e-3);
    eng::Vec2 p = d.screenToDesign({100, 300});
    eng::Vec2 q = d.designToScreen(p);
    EXPECT_NEAR(q.x, 100, 1e-3);
    EXPECT_NEAR(q.y, 300, 1e-3);
}

}  // namespace
