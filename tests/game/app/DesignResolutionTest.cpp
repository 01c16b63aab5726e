// Launch-time design resolution: aspect tolerance, clamps and the iPad branch.
#include "game/app/DesignResolution.h"

#include <gtest/gtest.h>

namespace {

using eng::Platform;
using eng::ResolutionPolicy;

// A screen with its platform, then the design size (dw, dh) and the policy expected for it.
struct Case {
    float w, h;
    Platform platform;
    float dw, dh;
    ResolutionPolicy policy;
};

TEST(DesignResolution, ChoosesSizeAndPolicyForScreens) {
    // Outside the aspect tolerance the size is scaled down to fit 1000x1625 with its shape kept.
    // 1080x2160 is limited by height: 1625 * 1080 / 2160 = 812.5 wide. 1536x2048 is limited by
    // width: 1000 * 2048 / 1536 = 1333.33 high. 600x800 already fits and stays as it is, and the
    // iPad has a fixed size of its own.
    const Case cases[] = {
        {720, 1280, Platform::Android, 750, 1334, ResolutionPolicy::ShowAll},
        {1080, 1920, Platform::Android, 750, 1334, ResolutionPolicy::ShowAll},
        {1440, 2560, Platform::Android, 750, 1334, ResolutionPolicy::ShowAll},
        {1000, 1769, Platform::Android, 750, 1334, ResolutionPolicy::ShowAll},   // ratio 1.769: inside
        {1000, 1788, Platform::Android, 750, 1334, ResolutionPolicy::ShowAll},   // ratio 1.788: inside
        {1000, 1765, Platform::Android, 1000 * 1625 / 1765.0f, 1625, ResolutionPolicy::NoBorder},
        {1080, 2340, Platform::Android, 750, 1625, ResolutionPolicy::NoBorder},
        {1080, 2160, Platform::Android, 812.5f, 1625, ResolutionPolicy::NoBorder},
        {1536, 2048, Platform::Android, 1000, 1333.3334f, ResolutionPolicy::NoBorder},
        {600, 800, Platform::Android, 600, 800, ResolutionPolicy::NoBorder},
        {1536, 2048, Platform::IPad, 1024, 1362, ResolutionPolicy::NoBorder},
        {1080, 1920, Platform::IPad, 750, 1334, ResolutionPolicy::ShowAll},      // the aspect rule comes first
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.w << "x" << c.h);
        auto got = glim::chooseDesignResolution(c.w, c.h, c.platform);
        EXPECT_EQ(got.policy, c.policy);
        EXPECT_NEAR(got.size.width, c.dw, 0.01);
        EXPECT_NEAR(got.size.height, std::min(c.dh, 1625.0f), 0.01);
    }
}

// 1334/750 is about 1.7787, so the accepted ratios run from about 1.7687 to 1.7887. 1.79 lies just
// above that range and 1.765 just below it.
TEST(DesignResolution, RatioJustOutsideToleranceIsNotShowAll) {
    // 1.79 and 1.765 are outside ±0.01 of 1334/750.
    EXPECT_EQ(glim::chooseDesignResolution(1000, 1790, Platform::Android).policy, ResolutionPolicy::NoBorder);
    EXPECT_EQ(glim::chooseDesignResolution(1000, 1765, Platform::Android).policy, ResolutionPolicy::NoBorder);
}

// None of these sixteen screens comes near the 1334/750 ratio, so the fixed size never hides a
// missing clamp. Both limits must hold at once: 2048x4000 scaled to 1000 wide would still be 1953
// high, so its height has to be clamped too. The small margin allows for float rounding.
TEST(DesignResolution, ResultAlwaysFitsTheClampBox) {
    for (float w : {800.f, 1200.f, 2048.f, 2732.f})
        for (float h : {900.f, 1700.f, 2732.f, 4000.f}) {
            auto got = glim::chooseDesignResolution(w, h, Platform::Android);
            EXPECT_LE(got.size.width, 1000.0f + 1e-3f);
            EXPECT_LE(got.size.height, 1625.0f + 1e-3f);
        }
}

}  // namespace
