// The ending dialogue shared by the episodes; each gives its nodes, lines and closing step.
#include "game/episodes/shared/EndingDialogue.h"

#include "engine/scene/actions/Actions.h"
#include "engine/timeline/Timeline.h"
#include "engine/ui/Text.h"
#include "game/data/JSONNode.h"
#include "game/data/LocalStringsManager.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"

namespace episodes {

namespace {

constexpr eng::Color kYellow{255, 255, 0, 255};
constexpr eng::Color kWhite{255, 255, 255, 255};

std::string localized(const std::string& key) { return LocalStringsManager::getInstance()->getString(key); }

// Shows the next line of the episode's dialogue table, or runs the closing step when none is left.
void advance(MainScene& episode, eng::Node* root, eng::Widget* panel, eng::Text* text,
             const std::function<void(eng::Node*, eng::Widget*)>& closing) {
    JSONNode* lines = episode.getTempInfos();
    if (lines && !lines->empty()) {
        eng::Retained<JSONNode> pair(lines->objectAt(0, false));
        const int number = pair ? pair->objectAt(0, true)->as_int() : 0;
        const int speaker = pair ? pair->objectAt(1, true)->as_int() : 0;
        text->setTextColor(speaker != 0 ? kYellow : kWhite);
        if (pair) lines->pop(pair.get());
        text->setString(localized("info" + std::to_string(number)));
        return;
    }
    if (closing) closing(root, panel);
}

}  // namespace

void playEndingDialogue(MainScene& episode, eng::Node* root, const std::string& sceneName, const EndingDialogue& d) {
    if (!root) return;
    eng::Timeline* timeline = room::loadTimeline(sceneName + ".csb");
    if (timeline) {
        timeline->playFromFrame(0, false);
        root->runAction(timeline);
    }
    auto* panel = room::find<eng::Widget>(root, d.panel);
    auto* text = room::find<eng::Text>(root, d.text);
    if (!panel || !text) return;

    episode.setTempInfos(JSONNode::parse(d.table));
    text->setTextColor(kYellow);
    text->setString(localized(d.firstLine));
    // A scene without an animation has nothing to wait for; its panel takes taps at once.
    const bool waits = d.waitsForAnimation && timeline;
    panel->setTouchEnabled(!waits);
    // Borrowed: the panel, the text and the root are one tree, and the handler lives in it.
    room::onTap(panel, [&episode, root, panel, text, closing = d.closing](eng::Widget*) {
        advance(episode, root, panel, text, closing);
    });
    if (waits) timeline->setLastFrameCallback([panel] { panel->setTouchEnabled(true); });
}

void showNodes(eng::Node* root, std::initializer_list<const char*> names) {
    if (!root) return;
    for (const char* name : names)
        if (eng::Node* n = root->findByName(name)) n->setVisible(true);
}

void fadeOutPanel(eng::Widget* panel, std::function<void()> then) {
    panel->runAction(eng::Sequence::create(eng::FadeOut::create(0.5f), eng::CallFunc::create([panel, then = std::move(then)] {
        panel->setVisible(false);
        if (then) then();
    })));
}

}  // namespace episodes
