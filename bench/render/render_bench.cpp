// Drawing costs that decide how fast the headless driver can step frames: a full offscreen frame of
// sprites at the design size, text layout of a tip-sized paragraph, and rasterising it.
#include <benchmark/benchmark.h>

#include <cmath>

#include "engine/base/Object.h"
#include "engine/render/Font.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextTexture.h"
#include "engine/render/Texture.h"

namespace {

using namespace eng;

// Timed per whole frame, with the sprite count taken from the benchmark argument; the run with 0
// sprites gives the cost of clear, background and frame end alone, to subtract from the 50 and 200
// runs.
void BM_OffscreenFrameOfSprites(benchmark::State& state) {
    ReleasePool pool;
    auto r = SdlRenderer::createOffscreen(750, 1334);
    Retained<Texture> sprite = Texture::create(Picture(128, 128, Color(200, 120, 40, 200)), "sprite");
    const int count = static_cast<int>(state.range(0));
    for (auto _ : state) {
        r->beginFrame(ColorF{0, 0, 0, 1});
        r->fillRect(Transform2D::identity(), Rect(0, 0, 750, 1334), Color(30, 30, 60));  // room background
        for (int i = 0; i < count; ++i) {
            const float a = static_cast<float>(i) * 0.1f;
            // A rotation by a radians plus a position, both derived from i alone so every frame
            // draws the same picture: i = 10 turns by 1 radian at (370, 610), and i = 19 wraps to
            // x = 703 % 700 = 3.
            const Transform2D t{std::cos(a), -std::sin(a), std::sin(a), std::cos(a),
                                static_cast<float>(i * 37 % 700), static_cast<float>(i * 61 % 1300)};
            r->drawTexture(sprite, t, Rect(-32, -32, 64, 64), QuadStyle{Color::white(), 0.8f});
        }
        r->endFrame();
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_OffscreenFrameOfSprites)->Arg(0)->Arg(50)->Arg(200);

// Mixes spaced English with Chinese and Japanese, which have no spaces to break lines at.
const char* kTip = "The drawer is locked. 抽屉锁着，也许钥匙在书架上的某本书里。引き出しには鍵がかかっている。";

void BM_LayoutTip(benchmark::State& state) {
    Font* font = Font::shared();
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    TextBox box;
    box.fontSize = 28;
    box.width = 600;
    for (auto _ : state) benchmark::DoNotOptimize(layoutText(font, kTip, box));
}
BENCHMARK(BM_LayoutTip);

void BM_RenderTipTexture(benchmark::State& state) {
    ReleasePool pool;
    Font* font = Font::shared();
    // Must return before the layout below, which runs ahead of the loop and would get the null
    // font.
    if (!font) {
        state.SkipWithError("no font");
        return;
    }
    TextBox box;
    box.fontSize = 28;
    box.width = 600;
    // Laid out once, outside the loop, so the timing covers rasterising only.
    const TextLayout layout = layoutText(font, kTip, box);
    for (auto _ : state) {
        RenderedText t = renderText(font, layout, 1.44f);
        benchmark::DoNotOptimize(t.texture.get());
        // Drained every pass so pooled objects don't pile up over the run; this cost is part of
        // the figure.
        pool.drain();
    }
}
BENCHMARK(BM_RenderTipTexture);

}  // namespace
