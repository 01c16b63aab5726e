// Sprite: one picture at the node's content size.
#include "engine/resources/Sprite.h"

#include "engine/render/Renderer.h"

namespace eng {

// Keeps a resolved picture, the name it was asked for by and two flip flags, and draws the picture
// stretched over the content size. Setting a picture resets that size to the picture's own, so a
// custom size has to be set afterwards. Drawing uses this stored state and looks no name up.
Sprite* Sprite::create() {
    auto* s = new Sprite();
    return autoreleased(s, s->init());
}

Sprite* Sprite::create(const std::string& name, PictureOrigin origin) {
    auto* s = new Sprite();
    return autoreleased(s, s->init() && s->setPicture(name, origin));
}

bool Sprite::init() {
    if (!Node::init()) return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

bool Sprite::setPicture(const std::string& name, PictureOrigin origin, std::string* error) {
    pictureName_ = name;
    PictureRef p;
    if (!pictureSource().resolve(name, origin, p, error)) {
        picture_ = PictureRef();
        setContentSize(Size());
        return false;
    }
    picture_ = std::move(p);
    setContentSize(picture_.size);
    return true;
}

void Sprite::setPicture(const PictureRef& picture) {
    picture_ = picture;
    setContentSize(picture_ ? picture_.size : Size());
}

void Sprite::clearPicture() {
    // Unlike a failed setPicture(), this keeps the content size.
    pictureName_.clear();
    picture_ = PictureRef();
}

void Sprite::draw(const DrawState& state) {
    if (!picture_) return;
    const Size s = getContentSize();
    QuadStyle style;
    style.tint = getColor();
    style.opacity = state.opacity;
    style.flipX = flipX_;
    style.flipY = flipY_;
    drawPicture(state, picture_, Rect(0, 0, s.width, s.height), style);
}

Node* Sprite::makeEmptyCopy() const { return Sprite::create(); }

void Sprite::copyFrom(const Node& other) {
    Node::copyFrom(other);
    if (auto* o = dynamic_cast<const Sprite*>(&other)) {
        // Assigned directly: setPicture() would replace the size that Node::copyFrom() has just
        // copied, and a stretched sprite would lose its stretch.
        pictureName_ = o->pictureName_;
        picture_ = o->picture_;
        flipX_ = o->flipX_;
        flipY_ = o->flipY_;
    }
}

}  // namespace eng
