// Panel: a container widget with an optional background colour and picture, and optional clipping.
//
// Contract:
//  - The background colour is drawn only once one is set (setBackgroundColor); its alpha is the
//    background opacity (0..255), times the node's cascaded opacity. A dimming veil is a panel
//    with colour white, background colour black and opacity 178.
//  - The background picture, when set, is stretched over the content rectangle and tinted with the
//    node's colour. A name that cannot be resolved leaves the panel without a picture (and returns false).
//  - With clipping on, children are drawn and hit only inside the content rectangle.
//  - Not touch enabled by default: a panel is transparent to touches unless made touchable, and then
//    swallows what lands on it.
#pragma once

#include <string>

#include "engine/ui/PictureSource.h"
#include "engine/ui/Widget.h"

namespace eng {

class Panel : public Widget {
public:
    static Panel* create();
    const char* typeName() const override { return "Panel"; }

    void setBackgroundColor(Color c);
    void clearBackgroundColor() { hasBackground_ = false; }
    bool hasBackgroundColor() const { return hasBackground_; }
    Color getBackgroundColor() const { return background_; }
    void setBackgroundOpacity(std::uint8_t o) { backgroundOpacity_ = o; }
    std::uint8_t getBackgroundOpacity() const { return backgroundOpacity_; }

    bool setBackgroundImage(const std::string& name, PictureOrigin origin = PictureOrigin::Any);
    void clearBackgroundImage();
    const std::string& getBackgroundImageName() const { return imageName_; }

    void setClippingEnabled(bool on) { clipping_ = on; }
    bool isClippingEnabled() const { return clipping_; }
    bool clipsChildren() const override { return clipping_; }

    void draw(const DrawState& state) override;

protected:
    Panel() = default;
    Node* makeEmptyCopy() const override;
    void copyFrom(const Node& other) override;

private:
    bool hasBackground_ = false;
    Color background_ = Color::black();
    std::uint8_t backgroundOpacity_ = 255;
    std::string imageName_;
    PictureRef image_;
    bool clipping_ = false;
};

}  // namespace eng
