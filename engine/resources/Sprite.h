// Sprite: the plainest picture on screen, a node that draws one picture at its content size. Scene files
// use it for decoration that is never touched (widgets are for what the player taps).
//
// Contract:
//  - setPicture(name) resolves the name through the installed picture source (an atlas frame first,
//    then a file) and takes the picture's size as the content size. A name that cannot be resolved
//    leaves the sprite without a picture and with size 0x0, and returns false with the reason in
//    *error; the name is still remembered (getPictureName), so what the file asked for stays visible.
//  - setContentSize() afterwards stretches the picture to the new size.
//  - Not a widget: never a touch target, transparent to touches.
#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/ui/PictureSource.h"

namespace eng {

class Sprite : public Node {
public:
    static Sprite* create();
    // A sprite showing `name` (null when it cannot be resolved).
    static Sprite* create(const std::string& name, PictureOrigin origin = PictureOrigin::Any);
    bool init() override;
    const char* typeName() const override { return "Sprite"; }

    bool setPicture(const std::string& name, PictureOrigin origin = PictureOrigin::Any, std::string* error = nullptr);
    void setPicture(const PictureRef& picture);
    void clearPicture();
    const std::string& getPictureName() const { return pictureName_; }
    const PictureRef& getPicture() const { return picture_; }
    bool hasPicture() const { return static_cast<bool>(picture_); }

    void setFlippedX(bool on) { flipX_ = on; }
    void setFlippedY(bool on) { flipY_ = on; }
    bool isFlippedX() const { return flipX_; }
    bool isFlippedY() const { return flipY_; }

    void draw(const DrawState& state) override;

protected:
    Sprite() = default;
    Node* makeEmptyCopy() const override;
    void copyFrom(const Node& other) override;

private:
    std::string pictureName_;
    PictureRef picture_;
    bool flipX_ = false, flipY_ = false;
};

}  // namespace eng
