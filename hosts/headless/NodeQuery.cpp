// Node resolution and JSON descriptions for the driver.
#include "hosts/headless/NodeQuery.h"

#include <vector>

namespace glim::driver {

eng::Node* resolveNode(eng::Node* root, const std::string& name) {
    if (!root) return nullptr;
    eng::Node* firstAny = nullptr;
    eng::Node* lastVisible = nullptr;
    // Pre-order walk in drawing order, skipping nothing: we need the first match too.
    struct Item { eng::Node* node; bool visiblePath; };
    std::vector<Item> stack{{root, root->isVisible()}};
    while (!stack.empty()) {
        Item it = stack.back();
        stack.pop_back();
        if (it.node->getName() == name) {
            if (!firstAny) firstAny = it.node;
            if (it.visiblePath) lastVisible = it.node;
        }
        const auto& kids = it.node->getChildren();
        for (auto k = kids.rbegin(); k != kids.rend(); ++k) stack.push_back({*k, it.visiblePath && (*k)->isVisible()});
    }
    return lastVisible ? lastVisible : firstAny;
}

namespace {
nlohmann::json rectJson(const eng::Rect& r) {
    return {{"x", r.origin.x}, {"y", r.origin.y}, {"width", r.size.width}, {"height", r.size.height}};
}
}  // namespace

nlohmann::json describeNode(eng::Node* n) {
    nlohmann::json j;
    j["name"] = n->getName();
    j["type"] = n->typeName();
    j["visible"] = n->isVisible();
    j["visibleInTree"] = n->isVisibleInTree();
    j["opacity"] = n->getOpacity();
    j["position"] = {n->getPosition().x, n->getPosition().y};
    j["rotation"] = n->getRotation();
    j["scale"] = {n->getScaleX(), n->getScaleY()};
    j["size"] = {n->getContentSize().width, n->getContentSize().height};
    j["tag"] = n->getTag();
    j["color"] = {n->getColor().r, n->getColor().g, n->getColor().b};
    j["world"] = rectJson(n->getWorldRect());
    if (!n->getCustomData().empty()) j["customData"] = n->getCustomData();
    j["children"] = n->getChildrenCount();
    return j;
}

nlohmann::json describeTree(eng::Node* root) {
    // Built bottom-up with an explicit stack so a deep tree cannot overflow the call stack.
    struct Frame { eng::Node* node; nlohmann::json* out; };
    nlohmann::json top;
    std::vector<Frame> stack{{root, &top}};
    while (!stack.empty()) {
        Frame f = stack.back();
        stack.pop_back();
        nlohmann::json& j = *f.out;
        j["name"] = f.node->getName();
        j["type"] = f.node->typeName();
        j["visible"] = f.node->isVisible();
        const auto& kids = f.node->getChildren();
        if (kids.empty()) continue;
        j["children"] = nlohmann::json::array();
        for (std::size_t i = 0; i < kids.size(); ++i) j["children"].push_back(nlohmann::json::object());
        for (std::size_t i = 0; i < kids.size(); ++i) stack.push_back({kids[i], &j["children"][i]});
    }
    return top;
}

}  // namespace glim::driver
