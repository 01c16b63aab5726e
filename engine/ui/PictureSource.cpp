// PictureSource: the installed source, the file default, and drawing a resolved picture.
#include "engine/ui/PictureSource.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/services/FileSystem.h"

namespace eng {

namespace {
PictureSource* g_installed = nullptr;

FilePictureSource& fileDefault() {
    // Leaked on purpose: textures may be released by nodes that die during static destruction.
    static FilePictureSource* s = new FilePictureSource();
    return *s;
}
}  // namespace

PictureSource::~PictureSource() {
    // A source destroyed while still installed takes itself out, so pictureSource() falls back to
    // the file default and not to a dangling pointer.
    if (g_installed == this) g_installed = nullptr;
}

PictureRef PictureRef::whole(Texture* texture) {
    PictureRef p;
    // A null texture gives an empty reference, which tests false and which drawPicture() skips.
    if (!texture) return p;
    p.texture = texture;
    p.region = texture->bounds();
    p.size = texture->size();
    // Nothing is trimmed here, so the placed part covers the full size and drawPicture() fills its
    // whole target with it.
    p.placed = Rect(0, 0, p.size.width, p.size.height);
    return p;
}

FilePictureSource::FilePictureSource() {
    cache_.setSource([](const std::string& name, std::vector<std::uint8_t>& bytes, std::string& error) {
        FileBytes fb = FileSystem::instance().readBytes(name);
        if (!fb) {
            error = fb.error;
            return false;
        }
        bytes = std::move(fb.bytes);
        return true;
    });
}

bool FilePictureSource::resolve(const std::string& name, PictureOrigin origin, PictureRef& out, std::string* error) {
    if (origin == PictureOrigin::Frame) {
        if (error) *error = name + ": no sprite frame of that name (no atlases are loaded)";
        return false;
    }
    if (name.empty()) {
        if (error) *error = "empty picture name";
        return false;
    }
    Texture* t = cache_.get(name, error);
    if (!t) return false;
    // Written only after the texture was found, which keeps the caller's reference unchanged on
    // every failure path above.
    out = PictureRef::whole(t);
    return true;
}

PictureSource& pictureSource() { return g_installed ? *g_installed : fileDefault(); }

void setPictureSource(PictureSource* source) { g_installed = source; }

void drawPicture(const DrawState& state, const PictureRef& picture, const Rect& local, const QuadStyle& style) {
    // The size check also guards the divisions below against zero.
    if (!state.renderer || !picture || picture.size.width <= 0 || picture.size.height <= 0) return;
    // Each axis scales on its own. A 100 x 50 picture drawn into 200 x 200 gets sx = 2 and sy = 4,
    // so a part placed at (10, 5) with size 80 x 40 lands at (20, 20) with size 160 x 160.
    const float sx = local.size.width / picture.size.width, sy = local.size.height / picture.size.height;
    const Rect dst(local.minX() + picture.placed.minX() * sx, local.minY() + picture.placed.minY() * sy,
                   picture.placed.size.width * sx, picture.placed.size.height * sy);
    state.renderer->drawTexture(picture.texture.get(), state.transform, dst, picture.region, style);
}

}  // namespace eng
