// PictureSource: how widgets turn a picture name into something they can draw.
//
// Widgets name their pictures ("img/icons/star.png") and ask the installed source for them. The
// resources module installs a source that looks in the sprite-frame cache (atlas frames) first and
// then loads the name as a file through the file system; until it does, FilePictureSource serves
// plain files only, through its own texture cache.
//
// Contract:
//  - resolve() fills `out` and returns true, or returns false with the reason in `error` (naming the
//    picture) and leaves `out` untouched. PictureOrigin says where to look: Frame only in the atlases,
//    File only on disk, Any both, frames first.
//  - A resolved picture retains its texture; `region` is in texture pixels from the top-left and is
//    upright (sources turn rotated atlas frames upright, or refuse them).
//  - `size` is the picture's size in design units as the artist drew it; `placed` is where the region
//    lands inside that size (origin bottom left), smaller than the whole when the atlas trimmed
//    transparent borders away.
//  - setPictureSource() borrows the source: whoever installs one keeps it alive until it is replaced
//    (null puts the file default back). Main thread only.
#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureCache.h"

namespace eng {

struct DrawState;
struct QuadStyle;

enum class PictureOrigin { Any, Frame, File };

struct PictureRef {
    Retained<Texture> texture;
    Rect region;   // texture pixels, origin top-left
    Size size;     // design units
    Rect placed;   // design units inside `size`, origin bottom-left
    explicit operator bool() const { return static_cast<bool>(texture); }

    // A whole texture as a picture.
    static PictureRef whole(Texture* texture);
};

class PictureSource {
public:
    virtual ~PictureSource();
    virtual bool resolve(const std::string& name, PictureOrigin origin, PictureRef& out, std::string* error) = 0;
};

// Plain files only: names go through FileSystem::instance() and are decoded once into a texture cache.
// Frame requests fail (there are no atlases here).
class FilePictureSource : public PictureSource {
public:
    FilePictureSource();
    bool resolve(const std::string& name, PictureOrigin origin, PictureRef& out, std::string* error) override;
    TextureCache& cache() { return cache_; }

private:
    TextureCache cache_;
};

// The installed source (the file default when none is installed).
PictureSource& pictureSource();
void setPictureSource(PictureSource* source);

// Draws a picture so that its full size fills `local` (trimmed parts stay where the artist put them).
void drawPicture(const DrawState& state, const PictureRef& picture, const Rect& local, const QuadStyle& style);

}  // namespace eng
