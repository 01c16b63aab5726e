// QuadRasterizer: one row at a time, the span of pixel centres inside the quad is solved from the
// quad's own coordinates (s along its bottom edge, t along its left edge, both 0..1 inside), then walked
// with the texel position stepped in fixed point.
#include "engine/render/QuadRasterizer.h"

#include <algorithm>
#include <cmath>
#include <cstring>


namespace eng {

namespace {

// The pixel offsets k (from the row's first pixel) where 0 <= s0 + ds * k < 1: [lo, hi).
void solveUnit(double s0, double ds, long& lo, long& hi) {
    if (ds == 0.0) {
        if (!(s0 >= 0.0 && s0 < 1.0)) hi = lo;
        return;
    }
    double a = -s0 / ds, b = (1.0 - s0) / ds;
    long from, to;
    if (ds > 0) {
        from = static_cast<long>(std::ceil(a));
        to = static_cast<long>(std::ceil(b));
    } else {
        from = static_cast<long>(std::floor(b)) + 1;
        to = static_cast<long>(std::floor(a)) + 1;
    }
    lo = std::max(lo, from);
    hi = std::min(hi, to);
}

// Fixed point with 16 fractional bits, clamped so that absurd transforms cannot overflow the walk.
inline std::int64_t fixed(double v) {
    return static_cast<std::int64_t>(std::clamp(std::floor(v * 65536.0), -1.0e15, 1.0e15));
}

// Two pixels at a time, a channel a lane: the compiler turns these into the machine's vector
// instructions (SSE2 here, NEON on a phone).
using Lanes = std::uint16_t __attribute__((vector_size(16)));
using Bytes = std::uint8_t __attribute__((vector_size(8)));

inline Lanes widen(std::uint64_t v) {
    Bytes b;
    std::memcpy(&b, &v, 8);
    return __builtin_convertvector(b, Lanes);
}

inline std::uint64_t narrow(Lanes v) {
    const Bytes b = __builtin_convertvector(v, Bytes);
    std::uint64_t r;
    std::memcpy(&r, &b, 8);
    return r;
}

// Each lane (a product of two bytes at most) divided by 255, rounded.
inline Lanes div255(Lanes x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The sampling of one span: where the texel position starts and how it steps, in 16.16 fixed point.
// Clamped only when the span's ends do not both land inside the picture (the position is linear along
// the span, so the ends bound every texel between them).
struct Walk {
    const std::uint8_t* texels;
    std::size_t stride;
    std::int64_t maxX, maxY;
    std::int64_t u, v, du, dv;
    bool clamped = true;

    void start(long count) {
        const std::int64_t lastU = u + du * (count - 1), lastV = v + dv * (count - 1);
        const auto in = [](std::int64_t p, std::int64_t max) { return p >= 0 && (p >> 16) <= max; };
        clamped = !(in(u, maxX) && in(lastU, maxX) && in(v, maxY) && in(lastV, maxY));
    }
    template <bool Clamped>
    std::uint32_t next() {
        std::int64_t x = u >> 16, y = v >> 16;
        if constexpr (Clamped) {
            x = std::clamp<std::int64_t>(x, 0, maxX);
            y = std::clamp<std::int64_t>(y, 0, maxY);
        }
        u += du;
        v += dv;
        std::uint32_t t;
        std::memcpy(&t, texels + static_cast<std::size_t>(y) * stride + static_cast<std::size_t>(x) * 4, 4);
        return t;
    }
};

// One or two pixels: the texels (white for a fill) times `tint`, blended over `below` or replacing it.
template <bool Tinted, bool Blend>
inline std::uint64_t shade(std::uint64_t texels, std::uint64_t below, Lanes tint) {
    Lanes src = widen(texels);
    if constexpr (Tinted) src = div255(src * tint);
    if constexpr (!Blend) return narrow(src);
    const Lanes opaqueAlpha = {0, 0, 0, 255, 0, 0, 0, 255};
    const Lanes alpha = __builtin_shufflevector(src, src, 3, 3, 3, 3, 7, 7, 7, 7);
    // With the source's alpha lane at 255 the alpha comes out as a + below * (1 - a).
    return narrow(div255((src | opaqueAlpha) * alpha + widen(below) * (255 - alpha)));
}

// Writes `count` pixels from `d` on.
template <bool Textured, bool Clamped, bool Tinted, bool Blend>
void drawSpan(std::uint8_t* d, long count, Walk& walk, Lanes tint) {
    std::uint64_t texels = ~0ull, below = 0, out;
    for (; count >= 2; count -= 2, d += 8) {
        if constexpr (Textured) {
            const std::uint64_t first = walk.next<Clamped>();
            texels = first | (static_cast<std::uint64_t>(walk.next<Clamped>()) << 32);
        }
        if constexpr (Blend) std::memcpy(&below, d, 8);
        out = shade<Tinted, Blend>(texels, below, tint);
        std::memcpy(d, &out, 8);
    }
    if (count == 1) {
        if constexpr (Textured) texels = walk.next<Clamped>();
        std::uint32_t one = 0;
        if constexpr (Blend) std::memcpy(&one, d, 4);
        out = shade<Tinted, Blend>(texels, one, tint);
        std::memcpy(d, &out, 4);
    }
}

template <bool Textured, bool Clamped>
void drawSpanOf(std::uint8_t* d, long count, Walk& walk, Lanes tint, bool tinted, bool blend) {
    if (tinted) {
        if (blend) drawSpan<Textured, Clamped, true, true>(d, count, walk, tint);
        else drawSpan<Textured, Clamped, true, false>(d, count, walk, tint);
    } else {
        if (blend) drawSpan<Textured, Clamped, false, true>(d, count, walk, tint);
        else drawSpan<Textured, Clamped, false, false>(d, count, walk, tint);
    }
}

}  // namespace

void rasterizeQuad(const FramePixels& frame, const PixelRect& clip, const QuadCommand& q, const TexelPixels* picture,
                   bool blend) {
    const Vec2 o = q.corners[0];
    const double e1x = q.corners[1].x - o.x, e1y = q.corners[1].y - o.y;
    const double e2x = q.corners[3].x - o.x, e2y = q.corners[3].y - o.y;
    const double det = e1x * e2y - e1y * e2x;
    if (!(std::fabs(det) > 1e-9) || !std::isfinite(det)) return;
    // s and t of a frame position p: the solution of p - o = s * e1 + t * e2.
    const double dsdx = e2y / det, dsdy = -e2x / det;
    const double dtdx = -e1y / det, dtdy = e1x / det;

    float minX = o.x, maxX = o.x, minY = o.y, maxY = o.y;
    for (const Vec2& c : q.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    const int x0 = std::max({clip.x, 0, static_cast<int>(std::floor(std::max(minX, -1e8f)))});
    const int x1 = std::min({clip.x + clip.w, frame.width, static_cast<int>(std::ceil(std::min(maxX, 1e8f)))});
    const int y0 = std::max({clip.y, 0, static_cast<int>(std::floor(std::max(minY, -1e8f)))});
    const int y1 = std::min({clip.y + clip.h, frame.height, static_cast<int>(std::ceil(std::min(maxY, 1e8f)))});
    if (x1 <= x0 || y1 <= y0) return;

    const Color& k = q.vertexColor;
    const bool tinted = k.r != 255 || k.g != 255 || k.b != 255 || k.a != 255;
    const Lanes tint = {k.r, k.g, k.b, k.a, k.r, k.g, k.b, k.a};
    // Texel position (in texels, 16 fractional bits) as a function of s and t.
    const int tw = picture ? picture->width : 1, th = picture ? picture->height : 1;
    const double uS = (q.uv[1].x - q.uv[0].x) * tw, uT = (q.uv[3].x - q.uv[0].x) * tw, u0 = q.uv[0].x * tw;
    const double vS = (q.uv[1].y - q.uv[0].y) * th, vT = (q.uv[3].y - q.uv[0].y) * th, v0 = q.uv[0].y * th;
    const std::int64_t stepU = fixed(uS * dsdx + uT * dtdx), stepV = fixed(vS * dsdx + vT * dtdx);
    const std::uint8_t* texels = picture ? picture->data : nullptr;
    const std::size_t texStride = picture ? picture->stride : 0;

    for (int y = y0; y < y1; ++y) {
        const double px = x0 + 0.5 - o.x, py = y + 0.5 - o.y;
        const double s0 = px * dsdx + py * dsdy;
        const double t0 = px * dtdx + py * dtdy;
        long lo = 0, hi = x1 - x0;
        solveUnit(s0, dsdx, lo, hi);
        solveUnit(t0, dtdx, lo, hi);
        // The solved ends may be a pixel off where a centre lies on an edge; the exact test decides.
        const auto inside = [&](long i) {
            const double s = s0 + dsdx * static_cast<double>(i), t = t0 + dtdx * static_cast<double>(i);
            return s >= 0.0 && s < 1.0 && t >= 0.0 && t < 1.0;
        };
        while (lo < hi && !inside(lo)) ++lo;
        while (hi > lo && !inside(hi - 1)) --hi;
        if (lo >= hi) continue;

        std::uint8_t* d = frame.data + static_cast<std::size_t>(y) * frame.stride + static_cast<std::size_t>(x0 + lo) * 4;
        Walk walk{texels, texStride, tw - 1, th - 1, 0, 0, stepU, stepV};
        if (!texels) {
            drawSpanOf<false, false>(d, hi - lo, walk, tint, true, blend);
            continue;
        }
        const double s = s0 + dsdx * static_cast<double>(lo), t = t0 + dtdx * static_cast<double>(lo);
        walk.u = fixed(u0 + uS * s + uT * t);
        walk.v = fixed(v0 + vS * s + vT * t);
        walk.start(hi - lo);
        if (walk.clamped) drawSpanOf<true, true>(d, hi - lo, walk, tint, tinted, blend);
        else drawSpanOf<true, false>(d, hi - lo, walk, tint, tinted, blend);
    }
}

}  // namespace eng
