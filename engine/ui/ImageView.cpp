// ImageView: loading and drawing its picture.
#include "engine/ui/ImageView.h"

#include "engine/render/Renderer.h"

namespace eng {

// Shows one picture stretched over the content rectangle. loadTexture() resolves a name and stores
// name and picture together, draw() uses whatever is stored, and copyFrom() takes over the
// resolved picture without looking the name up again.
ImageView* ImageView::create() {
    auto* v = new ImageView();
    return autoreleased(v, v->init());
}

ImageView* ImageView::create(const std::string& name, PictureOrigin origin) {
    auto* v = new ImageView();
    // The order around && matters: loadTexture() may set the content size, so init() must have
    // succeeded first.
    return autoreleased(v, v->init() && v->loadTexture(name, origin));
}

bool ImageView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Node* ImageView::makeEmptyCopy() const { return ImageView::create(); }

void ImageView::copyFrom(const Node& other) {
    Widget::copyFrom(other);
    if (auto* v = dynamic_cast<const ImageView*>(&other)) {
        name_ = v->name_;
        picture_ = v->picture_;
        scaleToContent_ = v->scaleToContent_;
    }
}

bool ImageView::loadTexture(const std::string& name, PictureOrigin origin) {
    // Resolving into a local means the members change only once the outcome is known.
    PictureRef ref;
    if (!pictureSource().resolve(name, origin, ref, nullptr)) {
        picture_ = PictureRef();
        name_.clear();
        return false;
    }
    picture_ = std::move(ref);
    name_ = name;
    if (!scaleToContent_) setContentSize(picture_.size);
    return true;
}

void ImageView::draw(const DrawState& state) {
    if (!picture_) return;
    const Size s = getContentSize();
    QuadStyle style;
    style.tint = getColor();
    style.opacity = state.opacity;
    drawPicture(state, picture_, Rect(0, 0, s.width, s.height), style);
}

}  // namespace eng
