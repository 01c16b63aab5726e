// MainScene: the sound switches (in the menu or on a page of their own), the help page, the reset
// warning text and the first-run dialogue.
#include "engine/platform/Language.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "game/data/JSONNode.h"
#include "game/data/LocalStringsManager.h"
#include "game/room/MainScene.h"
#include "game/room/RoomSupport.h"
#include "game/room/SaveKeys.h"

namespace {
// Wires up the sound switches, the help panel and the first-run dialogue, and supplies the reset
// warning. The switches keep their state in the key-value store, and dealSoundBtns works on
// whatever node it is given, so a separate page can reuse it. The dialogue uses up the numbers in
// startInfos_ one tap at a time; once they are gone it clears the newcomer flag and hands over to
// showHelpPage.
std::string localized(const std::string& key) { return LocalStringsManager::getInstance()->getString(key); }

// Flushes at once, so the choice does not wait for some later write to the store.
void storeSetting(const char* key, bool on) {
    room::store().setBool(key, on);
    room::store().flush();
}
}  // namespace

void MainScene::dealSoundBtns(eng::Node* node) {
    // In each pair the button ending in 1 means on and the one ending in 0 means off, and only the
    // one matching the current state is visible. With effects on, btn_effect1 shows; tapping it
    // stores false and swaps in btn_effect0.
    auto* effect0 = room::find<eng::Button>(node, "btn_effect0");
    auto* effect1 = room::find<eng::Button>(node, "btn_effect1");
    auto* sound0 = room::find<eng::Button>(node, "btn_sound0");
    auto* sound1 = room::find<eng::Button>(node, "btn_sound1");
    if (!effect0 || !effect1 || !sound0 || !sound1) return;  // the page is built with all four

    const bool effects = room::soundEnabled(), music = room::musicEnabled();
    effect1->setVisible(effects);
    effect0->setVisible(!effects);
    sound1->setVisible(music);
    sound0->setVisible(!music);

    // The buttons live in the same page, so they can refer to each other without holding each other.
    room::onTap(effect0, [effect0, effect1](eng::Widget*) {
        effect1->setVisible(true);
        effect0->setVisible(false);
        storeSetting(savekey::kSoundEnable, true);
    });
    room::onTap(effect1, [effect0, effect1](eng::Widget*) {
        effect1->setVisible(false);
        effect0->setVisible(true);
        storeSetting(savekey::kSoundEnable, false);
    });
    room::onTap(sound0, [sound0, sound1](eng::Widget*) {
        sound1->setVisible(true);
        sound0->setVisible(false);
        storeSetting(savekey::kBGMEnable, true);
        // The stored flag does not start the music by itself, so this switch also drives the audio
        // engine, here and when turning off.
        eng::AudioEngine::active()->playMusic("bgm.mp3", true);
    });
    room::onTap(sound1, [sound0, sound1](eng::Widget*) {
        sound1->setVisible(false);
        sound0->setVisible(true);
        storeSetting(savekey::kBGMEnable, false);
        eng::AudioEngine::active()->stopMusic(false);
    });
}

void MainScene::openSoundSwitchPage() {
    eng::Node* page = room::loadScene("g_UI_sound_switch.csb");
    if (!page) return;
    page->setContentSize(getContentSize());
    addChild(page, 1000);
    dealSoundBtns(page);
    // The page is captured as a bare pointer. The button lives inside it, so the page exists
    // whenever the button is tapped.
    if (auto* back = room::find<eng::Button>(page, "btn_back"))
        room::onTap(back, [page](eng::Widget*) { room::closeView(page); });
}

void MainScene::showHelpPage() {
    auto* help = room::child<eng::Panel>(uiRoot_, "help_panel");
    if (!help) return;
    help->setVisible(true);
    const std::pair<const char*, const char*> lines[] = {
        {"icon_tap_text", "help_1"}, {"icon_2tap_text", "help_2"}, {"icon_hint_text", "help_3"}};
    for (const auto& [node, key] : lines)
        if (auto* text = room::find<eng::Text>(help, node)) text->setString(localized(key));
    help->setTouchEnabled(true);
    // Hides the panel instead of removing it, so the next showHelpPage call can find it under
    // uiRoot_ again.
    room::onTap(help, [help](eng::Widget*) { help->setVisible(false); });
}

std::string MainScene::resetWarningText() {
    // Code 1 gets the Chinese text and 9 the Japanese one; any other language falls back to
    // English.
    switch (eng::Language::current()) {
        case 1: return "重置后您之前的游戏数据会丢失。确定重置吗？";
        case 9: return "これまでのデータは失われます。よろしいですか？";
        default: return "Saved game data will be deleted. Is it ok?";
    }
}

// Does not check the newcomer flag itself, so the caller decides whether this is a first run.
void MainScene::prepareFirstRunDialogue(eng::Node* uiRoot) {
    auto* panel = room::child<eng::Panel>(uiRoot, "newbie_panel");
    if (!panel) return;
    // Only a missing list gets the default, so numbers already used up by taps do not come back on
    // a second call.
    if (!startInfos_) setStartInfos(JSONNode::parse("[1,2,3]"));
    panel->setVisible(true);
    auto* text = room::find<eng::Text>(panel, "dialogue_text");
    if (!text) return;
    text->setString(localized("info1"));
    panel->setTouchEnabled(true);
    room::onTap(panel, [this, panel, text](eng::Widget*) {
        if (startInfos_ && startInfos_->size() > 0) {
            JSONNode* first = startInfos_->objectAt(0, false);
            // Read before the pop, which takes the entry out of the list.
            const int n = first ? first->as_int() : 0;
            startInfos_->pop(first);
            text->setString(localized("info" + std::to_string(n)));
            return;
        }
        // Reached only by a tap that finds the list empty, so quitting halfway leaves the flag as
        // it was.
        room::store().setBool(saveKey(savekey::kNewBieTag), false);
        room::store().flush();
        panel->setVisible(false);
        showHelpPage();
    });
}
