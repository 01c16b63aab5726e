// ImageView: a widget that shows one picture (an atlas frame or a file).
//
// Contract:
//  - loadTexture(name, origin) resolves the name through the installed PictureSource (Any: sprite
//    frames first, then files). On success the picture is shown and, unless scale-to-content is on,
//    the content size becomes the picture's size. On failure it returns false and shows nothing (a
//    stale picture would mislead the player); the content size is left alone.
//  - The picture always fills the content rectangle; with scale-to-content on, loading keeps the size
//    that was set, so the picture is stretched to it. A reader that gives an image view (or a button)
//    an explicit size turns scale-to-content on, so a later picture load keeps that size.
//  - The picture is tinted with the node's colour; opacity cascades.
//  - Not touch enabled by default (the game makes backgrounds touchable to stop taps reaching below).
#pragma once

#include <string>

#include "engine/ui/PictureSource.h"
#include "engine/ui/Widget.h"

namespace eng {

class ImageView : public Widget {
public:
    static ImageView* create();
    // An image view showing that picture; null when it cannot be resolved.
    static ImageView* create(const std::string& name, PictureOrigin origin = PictureOrigin::Any);
    const char* typeName() const override { return "ImageView"; }

    bool loadTexture(const std::string& name, PictureOrigin origin = PictureOrigin::Any);
    // The name of the picture shown, "" when none.
    const std::string& getPictureName() const { return name_; }
    bool hasPicture() const { return static_cast<bool>(picture_); }
    // The picture's own size in design units (0 x 0 without one).
    Size getPictureSize() const { return picture_ ? picture_.size : Size(); }

    void setScaleToContent(bool on) { scaleToContent_ = on; }
    bool isScaleToContent() const { return scaleToContent_; }

    void draw(const DrawState& state) override;

protected:
    ImageView() = default;
    bool init() override;
    Node* makeEmptyCopy() const override;
    void copyFrom(const Node& other) override;

private:
    std::string name_;
    PictureRef picture_;
    bool scaleToContent_ = false;
};

}  // namespace eng
