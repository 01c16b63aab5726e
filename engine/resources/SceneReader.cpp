// SceneReader: the per-file cache of checked descriptions, and building them into engine nodes.
#include "engine/resources/SceneReader.h"

#include <algorithm>

#include "engine/resources/ParticleSystem.h"
#include "engine/resources/ResourceFiles.h"
#include "engine/resources/Sprite.h"
#include "engine/scene/Scene.h"
#include "engine/services/FileSystem.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/ListView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"

namespace eng {

// The reader is created on first use and never deleted, so no destructor runs at exit and the
// reference stays valid for code that runs during shutdown.
SceneReader& SceneReader::instance() {
    static SceneReader* reader = new SceneReader(FileSystem::instance());
    return *reader;
}

SceneReader::SceneReader(FileSystem& fs) : fs_(fs) {}

// Finds the file, then tries the cache, and reads and parses only on a miss. load() and
// loadTimeline() both come through here, so asking for a file's nodes and then its timeline parses
// it once. On failure the result is null and error_ has been handed to the step that failed.
// Clearing it first keeps a message from an earlier call from being taken for this one's.
std::shared_ptr<const SceneDescription> SceneReader::describe(const std::string& fileName) {
    error_.clear();
    std::string fullPath, text;
    if (!findResource(fs_, fileName, "scene file", fullPath, &error_)) return nullptr;
    // The key is the resolved path, so two names that resolve to the same file share one
    // description. Its fileName stays the one used in the request that parsed it.
    if (auto it = cache_.find(fullPath); it != cache_.end()) return it->second;
    if (!readResourceText(fs_, fileName, fullPath, "scene file", text, &error_)) return nullptr;
    auto description = parseSceneDescription(text, fileName, &error_);
    if (!description) return nullptr;
    // Only successes are stored: a file that failed to read or parse is tried again on the next
    // request.
    cache_.emplace(fullPath, description);
    return description;
}

// Null has two causes: describe() failed, or the root node could not be created. build() writes
// nothing to error_, so the second case adds no message.
Node* SceneReader::load(const std::string& fileName) {
    auto description = describe(fileName);
    return description ? build(*description) : nullptr;
}

Timeline* SceneReader::loadTimeline(const std::string& fileName) {
    auto description = describe(fileName);
    if (!description) return nullptr;
    // A scene without a timeline is still a valid description and stays cached, so load() works
    // for the same file. The error belongs to this call alone.
    if (!description->timeline) {
        error_.file = fileName;
        error_.message = "the scene file has no \"timeline\"";
        return nullptr;
    }
    Timeline* t = Timeline::create(description->timeline);
    if (!t) {  // the description passed the same checks when it was read; this is a last guard
        error_.file = fileName;
        error_.message = "\"timeline\": " + description->timeline->check();
    }
    return t;
}

// ---- building ---------------------------------------------------------------------------------------

namespace {

HAlign toHAlign(SceneHAlign a) {
    return a == SceneHAlign::Center ? HAlign::Center : a == SceneHAlign::Right ? HAlign::Right : HAlign::Left;
}
VAlign toVAlign(SceneVAlign a) {
    return a == SceneVAlign::Center ? VAlign::Center : a == SceneVAlign::Bottom ? VAlign::Bottom : VAlign::Top;
}

// Shared by Panel and the three scrolling types. With neither a colour nor an opacity, the
// background setters are not called and the widget keeps what it was created with. An opacity of
// 128 without a colour gives white at 128.
void applyPanel(Panel* p, const SceneNodeDescription& s) {
    if (s.backgroundColor || s.backgroundOpacity > 0) {
        p->setBackgroundColor(s.backgroundColor.value_or(Color::white()));
        p->setBackgroundOpacity(s.backgroundOpacity);
    }
    if (s.backgroundImage) p->setBackgroundImage(s.backgroundImage.name, s.backgroundImage.origin);
    // Set in both cases, so false also replaces whatever the widget was created with.
    p->setClippingEnabled(s.clip);
}

class Builder {
public:
    explicit Builder(FileSystem& fs) : fs_(fs) {}

    // Builds one node and, by recursion, everything below it. The order matters: the type's own
    // content first, then the common properties, then sizes that depend on the content size, then
    // the children. Recursion goes as deep as the scene is nested.
    Node* make(const SceneNodeDescription& s) {
        Node* n = nullptr;
        switch (s.type) {
            case SceneNodeType::Node: n = Node::create(); break;
            case SceneNodeType::Layer: n = Layer::create(); break;
            case SceneNodeType::Sprite: {
                Sprite* sp = Sprite::create();
                if (sp && s.picture) sp->setPicture(s.picture.name, s.picture.origin);
                n = sp;
                break;
            }
            case SceneNodeType::ImageView: {
                ImageView* iv = ImageView::create();
                if (iv && s.picture) iv->loadTexture(s.picture.name, s.picture.origin);
                n = iv;
                break;
            }
            case SceneNodeType::Button: {
                Button* b = Button::create();
                if (!b) break;
                if (s.picture) b->loadTextureNormal(s.picture.name, s.picture.origin);
                if (s.pressed) b->loadTexturePressed(s.pressed.name, s.pressed.origin);
                if (s.disabled) b->loadTextureDisabled(s.disabled.name, s.disabled.origin);
                b->setTitleFontSize(s.fontSize);
                b->setTitleColor(s.textColor);
                b->setTitleText(s.text);
                n = b;
                break;
            }
            case SceneNodeType::Text: {
                Text* t = Text::create();
                if (!t) break;
                // The string last: every setter lays the text out again, an empty one costs nothing.
                t->setFontSize(s.fontSize);
                t->setTextColor(s.textColor);
                if (s.areaSize) t->setTextAreaSize(*s.areaSize);
                t->setTextHorizontalAlignment(toHAlign(s.hAlign));
                t->setTextVerticalAlignment(toVAlign(s.vAlign));
                t->setString(s.text);
                n = t;
                break;
            }
            case SceneNodeType::Panel: {
                Panel* p = Panel::create();
                if (p) applyPanel(p, s);
                n = p;
                break;
            }
            case SceneNodeType::ScrollView: {
                ScrollView* v = ScrollView::create();
                if (!v) break;
                applyPanel(v, s);
                v->setDirection(s.direction == SceneDirection::Horizontal ? ScrollDirection::Horizontal
                                : s.direction == SceneDirection::Both     ? ScrollDirection::Both
                                                                          : ScrollDirection::Vertical);
                n = v;
                break;
            }
            case SceneNodeType::ListView: {
                ListView* v = ListView::create();
                if (!v) break;
                applyPanel(v, s);
                v->setItemsMargin(s.itemMargin);
                n = v;
                break;
            }
            case SceneNodeType::PageView: {
                PageView* v = PageView::create();
                if (v) applyPanel(v, s);
                n = v;
                break;
            }
            case SceneNodeType::Particles: {
                ParticleSystem* p = ParticleSystem::create();
                if (!p) break;
                p->setFile(s.file);
                // A description that cannot be read leaves the emitter silent (see the header).
                if (auto d = loadParticleDescription(fs_, s.file, nullptr)) p->setDescription(std::move(d));
                n = p;
                break;
            }
        }
        // Every failed create() ends here with n still null, before any common property is
        // touched.
        if (!n) return nullptr;

        n->setName(s.name);
        n->setTag(s.tag);
        n->setTimelineId(s.timelineId);
        n->setVisible(s.visible);
        n->setOpacity(s.opacity);
        n->setColor(s.color);
        n->setPosition(s.position);
        n->setAnchorPoint(s.anchor);
        n->setRotation(s.rotation);
        n->setScale(s.scale.x, s.scale.y);
        n->setLocalZOrder(s.z);
        n->setCustomData(s.customData);
        // Comes after the switch has set pictures and text, so a size given in the file replaces
        // any size they produced.
        if (s.size) n->setContentSize(*s.size);
        else if (s.type == SceneNodeType::Layer) n->setContentSize(Size());  // the format's default, not the screen's
        if (auto* w = dynamic_cast<Widget*>(n)) {
            w->setTouchEnabled(s.touchEnabled);
            w->setEnabled(s.enabled);
        }

        if (s.type == SceneNodeType::ScrollView) {
            auto* v = static_cast<ScrollView*>(n);
            // Read back from the node, not from s.size, which may be absent; so this has to follow
            // setContentSize above.
            const Size view = n->getContentSize();
            const Size inner = s.innerSize.value_or(view);
            // The inner container is never smaller than the view on either axis. A 400x300 view
            // with an inner size of 200x900 gets 400x900; with no inner size given it gets
            // 400x300.
            v->setInnerContainerSize(Size(std::max(inner.width, view.width), std::max(inner.height, view.height)));
        }

        for (const SceneNodeDescription& c : s.children) {
            Node* child = make(c);
            // A child that could not be created is skipped along with its whole subtree, while its
            // siblings are still built.
            if (!child) continue;
            // The casts are sound because s.type also chose the class created in the switch above.
            // They make each call use the container's own way of adding, not Node's.
            switch (s.type) {
                case SceneNodeType::ScrollView: static_cast<ScrollView*>(n)->addChild(child, c.z); break;
                case SceneNodeType::ListView: static_cast<ListView*>(n)->pushBackItem(child); break;
                case SceneNodeType::PageView:
                    // Replaces the size make() has just applied from the page's own description: a
                    // 200x200 page in a 640x480 view becomes 640x480.
                    child->setContentSize(n->getContentSize());  // pages are the view's size
                    static_cast<PageView*>(n)->addPage(child);
                    break;
                default: n->addChild(child, c.z); break;
            }
        }
        // Done last, once the inner size and the children are in place.
        if (s.type == SceneNodeType::ScrollView) static_cast<ScrollView*>(n)->scrollToTop();
        return n;
    }

private:
    FileSystem& fs_;
};

}  // namespace

// Each call makes a fresh tree and leaves the description unchanged, so one cached description can
// be built many times. A null result means the root failed; a failed descendant is just left out.
Node* SceneReader::build(const SceneDescription& description) {
    Builder b(fs_);
    return b.make(description.root);
}

}  // namespace eng
