// Button: a touchable widget with normal, pressed and disabled pictures and a title.
//
// Contract:
//  - Touch enabled by default. While a touch that began on it is down inside it the button shows its
//    pressed picture (or, without one, the normal picture darkened); disabled, it shows its disabled
//    picture (or the normal one greyed) and takes no touches (see Widget: the touch goes through).
//  - Pictures resolve like ImageView's. The content size follows the normal picture unless
//    scale-to-content is on; every picture is stretched over the content rectangle.
//  - The title is drawn centred on the button, on one line (explicit newlines break), in its font size
//    and colour; the colour keeps its meaning in every state (tabs may colour their titles to show
//    which is active).
//  - A failed picture load returns false and leaves that state without a picture.
#pragma once

#include <string>

#include "engine/ui/PictureSource.h"
#include "engine/ui/TextBlock.h"
#include "engine/ui/Widget.h"

namespace eng {

class Button : public Widget {
public:
    static constexpr float kDefaultTitleFontSize = 24;

    static Button* create();
    // A button with these pictures (empty names are skipped); null when a named picture cannot be resolved.
    static Button* create(const std::string& normal, const std::string& pressed = {}, const std::string& disabled = {},
                          PictureOrigin origin = PictureOrigin::Any);
    const char* typeName() const override { return "Button"; }

    // True when every non-empty name resolved.
    bool loadTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                      PictureOrigin origin = PictureOrigin::Any);
    bool loadTextureNormal(const std::string& name, PictureOrigin origin = PictureOrigin::Any);
    bool loadTexturePressed(const std::string& name, PictureOrigin origin = PictureOrigin::Any);
    bool loadTextureDisabled(const std::string& name, PictureOrigin origin = PictureOrigin::Any);
    const std::string& getNormalPictureName() const { return normal_.name; }
    const std::string& getPressedPictureName() const { return pressed_.name; }
    const std::string& getDisabledPictureName() const { return disabled_.name; }
    // The name of the picture the button shows in its current state ("" when none).
    const std::string& getShownPictureName() const;

    void setScaleToContent(bool on) { scaleToContent_ = on; }
    bool isScaleToContent() const { return scaleToContent_; }

    const std::string& getTitleText() const { return title_.text(); }
    void setTitleText(const std::string& text) { title_.setText(text); }
    float getTitleFontSize() const { return title_.fontSize(); }
    void setTitleFontSize(float size) { title_.setFontSize(size); }
    Color getTitleColor() const { return titleColor_; }
    void setTitleColor(Color c) { titleColor_ = c; }
    // The title's measured size (design units).
    Size getTitleSize() const { return title_.layout().textSize; }

    void draw(const DrawState& state) override;

protected:
    Button() = default;
    bool init() override;
    Node* makeEmptyCopy() const override;
    void copyFrom(const Node& other) override;

private:
    struct State {
        std::string name;
        PictureRef picture;
    };
    bool load(State& state, const std::string& name, PictureOrigin origin);
    // The picture to draw now and the tint that stands in for a missing state picture.
    const State& shownState(Color& tint) const;

    State normal_, pressed_, disabled_;
    bool scaleToContent_ = false;
    TextBlock title_;
    Color titleColor_ = Color::white();
};

}  // namespace eng
