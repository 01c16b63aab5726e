// Button: state pictures and the centred title.
#include "engine/ui/Button.h"

#include "engine/render/Renderer.h"

namespace eng {

namespace {
// Draws a button from up to three state pictures plus a title. The loaders fill normal_, pressed_
// and disabled_ through load(); shownState() picks one of them and a tint whenever the button is
// drawn, so the choice is not stored anywhere. The two tints here darken the normal picture when
// the matching state has no picture of its own.
constexpr Color kPressedTint{190, 190, 190, 255};
constexpr Color kDisabledTint{128, 128, 128, 255};

// The operands promote to int, so 255 * 255 does not overflow before the division. 255 is neutral
// and the result rounds down: 128 with 190 gives 95.
std::uint8_t mul(std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); }
Color mul(Color a, Color b) { return Color(mul(a.r, b.r), mul(a.g, b.g), mul(a.b, b.b), mul(a.a, b.a)); }
}  // namespace

Button* Button::create() {
    auto* b = new Button();
    return autoreleased(b, b->init());
}

Button* Button::create(const std::string& normal, const std::string& pressed, const std::string& disabled,
                       PictureOrigin origin) {
    auto* b = new Button();
    return autoreleased(b, b->init() && b->loadTextures(normal, pressed, disabled, origin));
}

bool Button::init() {
    if (!Widget::init()) return false;
    setTouchEnabled(true);
    setAnchorPoint(Vec2(0.5f, 0.5f));
    title_.setFontSize(kDefaultTitleFontSize);
    title_.setAlign(HAlign::Center, VAlign::Center);
    return true;
}

Node* Button::makeEmptyCopy() const { return Button::create(); }

void Button::copyFrom(const Node& other) {
    Widget::copyFrom(other);
    if (auto* b = dynamic_cast<const Button*>(&other)) {
        normal_ = b->normal_;
        pressed_ = b->pressed_;
        disabled_ = b->disabled_;
        scaleToContent_ = b->scaleToContent_;
        title_ = b->title_;
        titleColor_ = b->titleColor_;
    }
}

bool Button::load(State& state, const std::string& name, PictureOrigin origin) {
    PictureRef ref;
    // Resolves into a local and, on failure, resets name and picture together, so no stale half of
    // the state is left behind.
    if (!pictureSource().resolve(name, origin, ref, nullptr)) {
        state = State();
        return false;
    }
    state.picture = std::move(ref);
    state.name = name;
    return true;
}

bool Button::loadTextureNormal(const std::string& name, PictureOrigin origin) {
    if (!load(normal_, name, origin)) return false;
    // Reached only after a successful load, so a failure keeps the old size. Pressed and disabled
    // pictures do not touch the size.
    if (!scaleToContent_) setContentSize(normal_.picture.size);
    return true;
}

bool Button::loadTexturePressed(const std::string& name, PictureOrigin origin) { return load(pressed_, name, origin); }
bool Button::loadTextureDisabled(const std::string& name, PictureOrigin origin) { return load(disabled_, name, origin); }

bool Button::loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                          PictureOrigin origin) {
    bool ok = true;
    // The load stands left of && so that it runs even after an earlier failure; one bad name does
    // not keep the others from loading.
    if (!normal.empty()) ok = loadTextureNormal(normal, origin) && ok;
    if (!pressed.empty()) ok = loadTexturePressed(pressed, origin) && ok;
    if (!disabled.empty()) ok = loadTextureDisabled(disabled, origin) && ok;
    return ok;
}

const Button::State& Button::shownState(Color& tint) const {
    tint = Color::white();
    // Tested before the highlight, so a disabled button looks disabled even while highlighted.
    if (!isEnabled()) {
        if (disabled_.picture) return disabled_;
        tint = kDisabledTint;
        return normal_;
    }
    if (isHighlighted()) {
        if (pressed_.picture) return pressed_;
        tint = kPressedTint;
        return normal_;
    }
    return normal_;
}

const std::string& Button::getShownPictureName() const {
    Color tint;
    return shownState(tint).name;
}

void Button::draw(const DrawState& state) {
    const Size s = getContentSize();
    Color tint;
    const State& shown = shownState(tint);
    if (shown.picture) {
        QuadStyle style;
        style.tint = mul(getColor(), tint);
        style.opacity = state.opacity;
        drawPicture(state, shown.picture, Rect(0, 0, s.width, s.height), style);
    }
    const Size t = title_.layout().textSize;
    // An 80 x 24 title on a 200 x 60 button starts at (60, 18). It is drawn after the picture, so
    // it lies on top, and the state tint does not reach it.
    if (t.width > 0 && t.height > 0)
        title_.draw(state, Vec2((s.width - t.width) / 2, (s.height - t.height) / 2), titleColor_);
}

}  // namespace eng
