// RecordingRenderer: keeps the draw calls of a frame for tests to examine.
#include "engine/render/RecordingRenderer.h"

namespace eng {

void RecordingRenderer::backendBegin(ColorF clear) {
    // Destroys the last frame's records, so pointers obtained from drawsOf() must not be used
    // after this.
    calls_.clear();
    clear_ = clear;
    ++begun_;
}

// The argument is ignored; the base class's current clip and depth are recorded instead.
void RecordingRenderer::backendSetClip(const PixelRect*) {
    Call c;
    c.kind = Call::Kind::Clip;
    c.clip = currentClip();
    c.clipDepth = clipDepth();
    calls_.push_back(std::move(c));
}

void RecordingRenderer::backendQuad(const QuadCommand& quad) {
    Call c;
    // A quad without a texture becomes a Fill, and its textureName stays empty.
    c.kind = quad.texture ? Call::Kind::Texture : Call::Kind::Fill;
    c.texture = quad.texture;
    if (quad.texture) c.textureName = quad.texture->name();
    c.quad = quad;
    c.clip = currentClip();
    c.clipDepth = clipDepth();
    calls_.push_back(std::move(c));
}

Picture RecordingRenderer::backendRead(std::string* error) {
    if (error) *error = "the recording renderer keeps draw calls, not pixels";
    return {};
}

// Returns pointers into calls_, which also go stale when a later record makes the vector
// reallocate.
std::vector<const RecordingRenderer::Call*> RecordingRenderer::drawsOf(const std::string& textureName) const {
    std::vector<const Call*> out;
    for (const Call& c : calls_)
        if (c.kind == Call::Kind::Texture && c.textureName == textureName) out.push_back(&c);
    return out;
}

}  // namespace eng
