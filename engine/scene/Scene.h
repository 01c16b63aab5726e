// Scene and Layer: the roots of what the stage shows.
//
// A Scene is the root of one screen; the stage runs one at a time. A Layer is a full-screen container
// that game screens derive from; both take the visible size of the display when created.
#pragma once

#include "engine/scene/Node.h"

namespace eng {

class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    const char* typeName() const override { return "Scene"; }

protected:
    Node* makeEmptyCopy() const override;
};

class Layer : public Node {
public:
    static Layer* create();
    bool init() override;
    const char* typeName() const override { return "Layer"; }

protected:
    Node* makeEmptyCopy() const override;
};

}  // namespace eng
