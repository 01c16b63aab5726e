// Node resolution and JSON descriptions for the driver.
#include "hosts/headless/NodeQuery.h"

#include <vector>

#include "engine/resources/ParticleSystem.h"
#include "engine/resources/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"

namespace glim::driver {

using Json = nlohmann::ordered_json;

// Finds a node by name and turns single nodes or whole subtrees into ordered JSON. The search runs
// in two passes: a walk over the visible nodes from topmost to bottommost that stops at the first
// match, then a plain search by name that also accepts hidden nodes. The descriptions share small
// colour and rectangle helpers, and add keys according to the node's dynamic type. Keys come out
// in the order the statements write them.
eng::Node* resolveNode(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    // Reverse drawing order, so the first visible match is the topmost one. Invisible subtrees hold no
    // candidate and are not entered. An explicit stack keeps deep trees off the call stack.
    struct Item { eng::Node* node; bool self; };
    std::vector<Item> stack;
    // Only the root's own flag is tested here. A hidden root leaves the stack empty, so the
    // by-name search at the end decides.
    if (root->isVisible()) stack.push_back({root, false});
    while (!stack.empty()) {
        const Item it = stack.back();
        stack.pop_back();
        if (it.self) {
            if (it.node->getName() == name) return it.node;
            continue;
        }
        // Drawn: negative-z children, the node, the others. Pushed so that they pop in reverse.
        const auto& kids = it.node->getChildren();
        // The split relies on getChildren() being ordered by local z: the scan stops at the first
        // child with z of 0 or more.
        std::size_t firstNonNegative = 0;
        while (firstNonNegative < kids.size() && kids[firstNonNegative]->getLocalZOrder() < 0) ++firstNonNegative;
        for (std::size_t i = 0; i < firstNonNegative; ++i)
            if (kids[i]->isVisible()) stack.push_back({kids[i], false});
        // With children A (z -1), B (z 0) and C (z 1) the pushes are A, self, B, C, so C's whole
        // subtree is searched first, then B's, then the node itself, then A's.
        stack.push_back({it.node, true});
        for (std::size_t i = firstNonNegative; i < kids.size(); ++i)
            if (kids[i]->isVisible()) stack.push_back({kids[i], false});
    }
    // Reached only when no visible node matched, so the result can be hidden. The root is compared
    // first and wins over a descendant of the same name.
    return root->getName() == name ? root : root->findByName(name);
}

namespace {
Json rectJson(const eng::Rect& r) {
    return {{"x", r.origin.x}, {"y", r.origin.y}, {"width", r.size.width}, {"height", r.size.height}};
}
Json rgb(eng::Color c) { return Json::array({c.r, c.g, c.b}); }
Json rgba(eng::Color c) { return Json::array({c.r, c.g, c.b, c.a}); }

// The casts are independent tests, not alternatives: a node that passes several collects the keys
// of each.
void describeKind(eng::Node* n, Json& j) {
    if (auto* w = dynamic_cast<eng::Widget*>(n)) {
        j["enabled"] = w->isEnabled();
        j["touchEnabled"] = w->isTouchEnabled();
    }
    if (auto* t = dynamic_cast<eng::Text*>(n)) {
        j["text"] = t->getString();
        j["fontSize"] = t->getFontSize();
        j["textColor"] = rgba(t->getTextColor());
    }
    if (auto* b = dynamic_cast<eng::Button*>(n)) {
        j["title"] = b->getTitleText();
        j["picture"] = b->getShownPictureName();
    }
    if (auto* i = dynamic_cast<eng::ImageView*>(n)) j["picture"] = i->getPictureName();
    if (auto* s = dynamic_cast<eng::Sprite*>(n)) j["picture"] = s->getPictureName();
    if (auto* p = dynamic_cast<eng::Panel*>(n)) {
        // A panel without a background image gets no "picture" key, while image views and sprites
        // write theirs even when the name is empty.
        if (!p->getBackgroundImageName().empty()) j["picture"] = p->getBackgroundImageName();
        if (p->hasBackgroundColor()) {
            j["backgroundColor"] = rgb(p->getBackgroundColor());
            j["backgroundOpacity"] = p->getBackgroundOpacity();
        }
    }
    if (auto* ps = dynamic_cast<eng::ParticleSystem*>(n)) {
        j["file"] = ps->getFile();
        j["particles"] = ps->getParticleCount();
    }
}
}  // namespace

// The node must not be null. "children" is a count here, whereas describeTree stores an array
// under the same key.
Json describeNode(eng::Node* n) {
    Json j;
    j["name"] = n->getName();
    j["type"] = n->typeName();
    j["tag"] = n->getTag();
    j["visible"] = n->isVisible();
    j["visibleInTree"] = n->isVisibleInTree();
    j["opacity"] = n->getOpacity();
    j["color"] = rgb(n->getColor());
    // Two bare numbers in braces become a JSON array, [x, y]; rectJson gets an object because its
    // inner pairs start with a string.
    j["position"] = {n->getPosition().x, n->getPosition().y};
    j["rotation"] = n->getRotation();
    j["scale"] = {n->getScaleX(), n->getScaleY()};
    j["size"] = {n->getContentSize().width, n->getContentSize().height};
    j["world"] = rectJson(n->getWorldRect());
    describeKind(n, j);
    if (!n->getCustomData().empty()) j["customData"] = n->getCustomData();
    j["children"] = n->getChildrenCount();
    return j;
}

Json describeReceiver(const eng::Node* w) {
    if (!w) return Json();
    return Json{{"name", w->getName()}, {"type", w->typeName()}};
}

Json describeTree(eng::Node* root) {
    // Built top-down with an explicit stack so a deep tree cannot overflow the call stack.
    struct Frame { eng::Node* node; Json* out; };
    Json top;
    std::vector<Frame> stack{{root, &top}};
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        Json& j = *f.out;
        j["name"] = f.node->getName();
        j["type"] = f.node->typeName();
        j["visible"] = f.node->isVisible();
        const auto& kids = f.node->getChildren();
        // A leaf gets no "children" key at all, rather than an empty array.
        if (kids.empty()) continue;
        // The array is complete before any pointer into it is taken, so the pointers stay valid.
        j["children"] = Json::array();
        for (std::size_t i = 0; i < kids.size(); ++i) j["children"].push_back(Json::object());
        // Each frame writes into its own slot, so the last-in, first-out visits do not disturb the
        // output, which keeps the order of getChildren().
        for (std::size_t i = 0; i < kids.size(); ++i) stack.push_back({kids[i], &j["children"][i]});
    }
    return top;
}

}  // namespace glim::driver
