// Design resolution choice. The precision of each step (float ratio, double difference rounded back to
// float, double clamp factors stored as float) is kept as the tuned values were computed, so that
// borderline screens land on the same side as on the devices the game was tuned for.
#include "game/app/DesignResolution.h"

namespace glim {

DesignChoice chooseDesignResolution(float W, float H, eng::Platform platform) {
    const float r = H / W;
    const float d = static_cast<float>(static_cast<double>(r) - 1.7786666666666666);
    if (d >= -0.01f && d <= 0.01f) return {{750, 1334}, eng::ResolutionPolicy::ShowAll};
    if (platform == eng::Platform::IPad) return {{1024, 1362}, eng::ResolutionPolicy::NoBorder};
    float w = W, h = H;
    if (h > 1625) {
        w = static_cast<float>(w * (1625.0 / h));
        h = 1625;
    }
    if (w > 1000) {
        h = static_cast<float>(h * (1000.0 / w));
        w = 1000;
    }
    return {{w, h}, eng::ResolutionPolicy::NoBorder};
}

}  // namespace glim
