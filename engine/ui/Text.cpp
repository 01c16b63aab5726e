// Text: measuring and drawing a string.
#include "engine/ui/Text.h"

#include <algorithm>

namespace eng {

namespace {
// Keeps a string's TextBlock and the widget's content size in step. The setters change the block,
// then remeasure lays it out and stores the resulting box size as the content size. A size set
// from outside travels the other way and becomes the text area if one is already set; measuring_
// tells the two directions apart.
std::uint8_t mul(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }
}  // namespace

Text* Text::create() {
    auto* t = new Text();
    return autoreleased(t, t->init());
}

Text* Text::create(const std::string& text, float fontSize) {
    Text* t = create();
    if (t) {
        t->setFontSize(fontSize);
        t->setString(text);
    }
    return t;
}

bool Text::init() {
    if (!Widget::init()) return false;
    block_.setFontSize(kDefaultFontSize);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    return true;
}

Node* Text::makeEmptyCopy() const { return Text::create(); }

void Text::copyFrom(const Node& other) {
    Widget::copyFrom(other);
    if (auto* t = dynamic_cast<const Text*>(&other)) {
        block_ = t->block_;
        textColor_ = t->textColor_;
        area_ = t->area_;
        remeasure();
        if (!hasArea()) {  // keep a size that was set from outside, as the original shows it
            measuring_ = true;
            Node::setContentSize(t->getContentSize());
            measuring_ = false;
        }
    }
}

void Text::setString(const std::string& text) {
    block_.setText(text);
    remeasure();
}

void Text::setFontSize(float size) {
    block_.setFontSize(std::max(0.0f, size));
    remeasure();
}

void Text::setTextAreaSize(Size area) {
    area_ = Size(std::max(0.0f, area.width), std::max(0.0f, area.height));
    remeasure();
}

void Text::setTextHorizontalAlignment(HAlign a) {
    block_.setAlign(a, block_.vAlign());
    remeasure();
}

void Text::setTextVerticalAlignment(VAlign a) {
    block_.setAlign(block_.hAlign(), a);
    remeasure();
}

void Text::remeasure() {
    block_.setBox(area_.width, area_.height);
    // The flag makes onContentSizeChanged ignore this write. Otherwise an area of (200, 0) would
    // turn into 200 by the measured height, and the height would stop following the text.
    measuring_ = true;
    setContentSize(block_.layout().boxSize);
    measuring_ = false;
}

void Text::layoutContent() { remeasure(); }

void Text::onContentSizeChanged() {
    // Not the widget default (which lays out, i.e. re-measures): a size set from outside stands.
    if (measuring_ || !hasArea()) return;
    area_ = getContentSize();
    block_.setBox(area_.width, area_.height);
}

void Text::draw(const DrawState& state) {
    const Color node = getColor();
    // A channel of 200 under a node value of 128 gives 200 * 128 / 255 = 100, while 255 leaves it
    // unchanged. The node's alpha is not read here.
    const Color c(mul(textColor_.r, node.r), mul(textColor_.g, node.g), mul(textColor_.b, node.b), textColor_.a);
    block_.draw(state, Vec2(0, 0), c);
}

}  // namespace eng
