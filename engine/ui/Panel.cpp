// Panel: background colour and picture, clipping.
#include "engine/ui/Panel.h"

#include "engine/render/Renderer.h"

namespace eng {

Panel* Panel::create() {
    auto* p = new Panel();
    return autoreleased(p, p->init());
}

Node* Panel::makeEmptyCopy() const { return Panel::create(); }

void Panel::copyFrom(const Node& other) {
    Widget::copyFrom(other);
    if (auto* p = dynamic_cast<const Panel*>(&other)) {
        hasBackground_ = p->hasBackground_;
        // The opacity is copied apart from the colour because setBackgroundColor() leaves it
        // alone, so both have to match for the copy to draw the same.
        background_ = p->background_;
        backgroundOpacity_ = p->backgroundOpacity_;
        imageName_ = p->imageName_;
        // The copy shares the already resolved, retained texture and does not ask the picture
        // source for the name again.
        image_ = p->image_;
        clipping_ = p->clipping_;
    }
}

void Panel::setBackgroundColor(Color c) {
    background_ = c;
    hasBackground_ = true;
}

bool Panel::setBackgroundImage(const std::string& name, PictureOrigin origin) {
    PictureRef ref;
    if (!pictureSource().resolve(name, origin, ref, nullptr)) {
        // A failed name also drops the earlier picture, so the panel never shows a picture that
        // differs from its stored name.
        clearBackgroundImage();
        return false;
    }
    image_ = std::move(ref);
    imageName_ = name;
    return true;
}

void Panel::clearBackgroundImage() {
    image_ = PictureRef();
    imageName_.clear();
}

void Panel::draw(const DrawState& state) {
    const Size s = getContentSize();
    const Rect local(0, 0, s.width, s.height);
    if (hasBackground_) {
        Color c = background_;
        // The product is computed as an int, so it cannot overflow the byte: alpha 128 at opacity
        // 178 gives 22784 / 255 = 89.
        c.a = static_cast<std::uint8_t>(c.a * backgroundOpacity_ / 255);
        state.renderer->fillRect(state.transform, local, c, state.opacity);
    }
    if (image_) {
        QuadStyle style;
        style.tint = getColor();
        style.opacity = state.opacity;
        drawPicture(state, image_, local, style);
    }
}

}  // namespace eng
