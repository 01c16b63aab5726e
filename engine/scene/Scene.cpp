// Scene and Layer roots: both cover the visible area of the display.
#include "engine/scene/Scene.h"

#include "engine/scene/Stage.h"

namespace eng {

Scene* Scene::create() {
    auto* s = new Scene();
    return autoreleased(s, s->init());
}

bool Scene::init() {
    if (!Node::init()) return false;
    setContentSize(Stage::instance().display().getVisibleSize());
    return true;
}

Node* Scene::makeEmptyCopy() const { return Scene::create(); }

Layer* Layer::create() {
    auto* l = new Layer();
    return autoreleased(l, l->init());
}

bool Layer::init() {
    if (!Node::init()) return false;
    setContentSize(Stage::instance().display().getVisibleSize());
    return true;
}

Node* Layer::makeEmptyCopy() const { return Layer::create(); }

}  // namespace eng
