// GameLobby: building the billboard, the grid and the menu, the automatic turn, and the launches.
#include "game/lobby/GameLobby.h"

#include <cmath>
#include <filesystem>

#include "engine/platform/Language.h"
#include "engine/resources/FrameCache.h"
#include "engine/scene/Stage.h"
#include "engine/scene/actions/Actions.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileSystem.h"
#include "engine/services/KeyValueStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/app/SearchPaths.h"
#include "game/app/StartScene.h"
#include "game/bridge/XBridge.h"
#include "game/data/JSONNode.h"
#include "game/data/SUtils.h"
#include "game/lobby/GameLobbyTable.h"
#include "game/room/RoomSupport.h"
#include "game/room/SaveKeys.h"

namespace {

// Builds the lobby from a table of JSON texts and starts the title the player taps. createScene
// stores the table before init runs, because init parses it into entries and gives them to
// buildBillboard and then to buildGrid; the page height found by the first limits the height of
// the second. Tap handlers copy the strings they need from an entry and end in launch, which opens
// a store page or moves the search paths to an episode and replaces the scene. The menu is wired
// apart from the table, to buttons of the loaded scene.
constexpr int kChinese = 1;
constexpr int kJapanese = 9;
constexpr int kStoreTitle = 2;
// The grid's backdrop: the night blue of the lobby's art.
constexpr eng::Color kGridBackground{30, 26, 52};

// When no node is found the result is an empty string, the same as for a key stored empty. The
// entry itself must not be null.
std::string value(JSONNode* entry, const char* key) {
    JSONNode* v = entry->objectForKey(key, false);
    return v ? v->as_string() : std::string();
}

// Goes through text because the table writes its numbers as strings, such as "2".
int number(JSONNode* entry, const char* key) { return SUtils::toInt(value(entry, key)); }

// A language code other than 1 or 9 falls back to the English name.
std::string title(JSONNode* entry) {
    switch (eng::Language::current()) {
        case kChinese: return value(entry, "app_name_cn");
        case kJapanese: return value(entry, "app_name_jp");
        default: return value(entry, "app_name_en");
    }
}

// The play state the player has reached, or the table's default before the title was started.
int playState(JSONNode* entry) {
    // The key is the title's local_name with kGameState appended, so a changed local_name would no
    // longer find the progress saved under the old one.
    return room::store().getInt(value(entry, "local_name") + savekey::kGameState, number(entry, "state"));
}

void storeSetting(const char* key, bool on) {
    room::store().setBool(key, on);
    room::store().flush();
}

}  // namespace

eng::Scene* GameLobby::createScene() { return createScene(lobby::builtInTable()); }

eng::Scene* GameLobby::createScene(const std::vector<std::string>& table) {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) return nullptr;
    auto* layer = new GameLobby();
    layer->table_ = table;
    if (eng::autoreleased(layer, layer->init())) scene->addChild(layer);
    return scene;
}

bool GameLobby::init() {
    if (!eng::Layer::init()) return false;
    // Comes before the atlas and the scene file, which are both asked for by bare name. A launch
    // points the paths at an episode, so each new lobby sets them again.
    glim::setGameSearchPaths({"lobby"});
    // buildGrid creates its badges by frame name, so these frames have to be loaded before it
    // runs.
    eng::FrameCache::instance().addFramesFromFile("lobby_badges.plist");
    eng::Node* root = room::loadScene("lobby_scene.csb");
    if (!root) return true;  // shipped with the game; without it the lobby stays empty
    root->setContentSize(getContentSize());
    eng::Node* panel = root->findByName("scene_panel");

    // The parsed entries live as long as this build; the listeners keep copies of what they need.
    std::vector<eng::Retained<JSONNode>> kept;
    // Plain pointers borrowed from `kept`. Growing that vector may move its handles, but not the
    // nodes they point to.
    std::vector<JSONNode*> entries;
    for (const auto& text : table_) {
        kept.emplace_back(JSONNode::parse(text));
        entries.push_back(kept.back().get());
    }
    if (panel) {
        // Stays 0 when no billboard is added, which buildGrid takes as free room for a taller
        // grid.
        float pageHeight = 0;
        buildBillboard(panel, entries, pageHeight);
        buildGrid(panel, entries, pageHeight);
    }
    addChild(root);
    wireMenu(root);
    return true;
}

void GameLobby::onEnter() { eng::Layer::onEnter(); }

// Makes one page for each entry that has a banner, as wide as the panel and 10 units taller than
// the picture. The last page made sets the height of the whole view, so the banners should share
// one height. On an early return pageHeight is left untouched and the view is not added to the
// panel.
void GameLobby::buildBillboard(eng::Node* panel, const std::vector<JSONNode*>& entries, float& pageHeight) {
    auto* pages = eng::PageView::create();
    if (!pages) return;
    pages->setDirection(eng::ScrollDirection::Horizontal);
    const eng::Size area = panel->getContentSize();
    eng::Panel* last = nullptr;
    for (JSONNode* entry : entries) {
        const std::string banner = value(entry, "icon_big");
        // The store titles of the built-in table have no banner, so they appear in the grid alone.
        if (banner.empty()) continue;
        auto* picture = eng::ImageView::create(banner, eng::PictureOrigin::File);
        auto* page = eng::Panel::create();
        if (!picture || !page) continue;
        page->setContentSize(eng::Size(area.width, picture->getContentSize().height + 10));
        picture->setAnchorPoint(eng::Vec2(0.5f, 0.5f));
        picture->setPosition(page->getContentSize().width * 0.5f, page->getContentSize().height * 0.5f);
        page->addChild(picture);
        pages->addPage(page);
        page->setTouchEnabled(true);
        const std::string local = value(entry, "local_name"), store = value(entry, "track_id_android");
        const int dltype = number(entry, "dltype");
        room::onTap(page, [this, local, store, dltype](eng::Widget*) { launch(local, store, dltype, true); });
        last = page;
    }
    if (!last || last->getContentSize().height <= 0) return;
    pageHeight = last->getContentSize().height;
    pages->setContentSize(eng::Size(area.width, pageHeight));
    // The position drops as the page grows: a panel height of 1136 and a page height of 310 give y
    // = 581, and y plus the page height stays 245 below the panel's height.
    pages->setPosition(0, area.height - 235 - pageHeight - 10);
    pages->setName("billboard");
    panel->addChild(pages);
    // armTurn schedules a single turn, and the next one is scheduled from here. Stopping the
    // actions first drops a turn that is still waiting, so a swipe restarts the full delay instead
    // of leaving two timers running.
    pages->setPageTurnListener([](eng::PageView* sender) {
        sender->stopAllActions();
        armTurn(sender);
    });
    armTurn(pages);
}

void GameLobby::armTurn(eng::PageView* pages) {
    // The page view owns the action, and the action only borrows the page view: they go together.
    pages->runAction(eng::Sequence::create(eng::DelayTime::create(kTurnSeconds), eng::CallFunc::create([pages] {
        const std::size_t n = pages->getPageCount();
        // The modulo leads from the last page back to the first: with 7 pages, index 6 gives (6 +
        // 1) % 7 = 0. The check on n also prevents a modulo by zero.
        if (n > 0) pages->scrollToPage((pages->getCurrentPageIndex() + 1) % n);
    })));
}

// Makes one cell for each entry, named by its index in the table, with icon, badge and title as
// children. A child that cannot be created is left out and its cell still takes taps.
void GameLobby::buildGrid(eng::Node* panel, const std::vector<JSONNode*>& entries, float pageHeight) {
    auto* grid = eng::ScrollView::create();
    if (!grid) return;
    const eng::Size layer = getContentSize();
    const float billboard = pageHeight > 0 ? pageHeight + 20 : 20;
    // With a layer height of 1136 and a page height of 310, the grid is 1136 - 335 - 330 = 471
    // high; without a billboard it is 1136 - 335 - 20 = 781.
    grid->setContentSize(eng::Size(layer.width, layer.height - 335 - billboard));
    grid->setPosition(0, 100);
    grid->setName("game_grid");
    panel->addChild(grid);

    const float S = grid->getContentSize().width;
    // The 90 is three gaps of 30: left, middle and right. A width of 640 gives W = 275, with the
    // columns at x = 30 and x = 335.
    const float W = (S - 90) * 0.5f;
    const int n = static_cast<int>(entries.size());
    // Rounds up, so an odd last title gets a row of its own: 12 entries make 6 rows, 7 make 4.
    const int rows = (n + 1) / 2;
    for (int i = 0; i < n; ++i) {
        JSONNode* entry = entries[static_cast<std::size_t>(i)];
        auto* cell = eng::Panel::create();
        cell->setName("game_cell_" + std::to_string(i));
        cell->setTouchEnabled(true);
        cell->setAnchorPoint(eng::Vec2(0, 0));
        cell->setContentSize(eng::Size(W, W));
        // Row 0 gets the largest y. With W = 275 and 6 rows, entries 0 and 1 sit at 5 * 305 = 1525
        // and entries 10 and 11 at 0.
        cell->setPosition(30 + static_cast<float>(i % 2) * (W + 30), (W + 30) * static_cast<float>(rows - 1 - i / 2));

        if (auto* icon = eng::ImageView::create(value(entry, "icon_small"), eng::PictureOrigin::File)) {
            icon->setName("icon");
            icon->setAnchorPoint(eng::Vec2(0, 0));
            icon->setPosition(0, 0);
            const eng::Size p = icon->getContentSize();
            // Width and height are scaled separately, so a picture that is not square is stretched
            // to fill the cell. The check keeps an empty picture from causing a division by zero.
            if (p.width > 0 && p.height > 0) icon->setScale(W / p.width, W / p.height);
            cell->addChild(icon);
        }

        const int dltype = number(entry, "dltype");
        // A store title gets the ad badge without a look at its play state; a local title in state
        // 1 gets "playstate_1.png".
        const std::string badgeName =
            dltype == kStoreTitle ? std::string("icon_ad.png") : "playstate_" + std::to_string(playState(entry)) + ".png";
        if (auto* badge = eng::ImageView::create(badgeName)) {
            badge->setName("badge");
            badge->setAnchorPoint(eng::Vec2(0, 1));
            badge->setPosition(dltype == kStoreTitle ? eng::Vec2(0, W) : eng::Vec2(5, W - 5));
            cell->addChild(badge);
        }

        if (auto* name = eng::Text::create(title(entry), 45)) {
            name->setName("title");
            name->setTextHorizontalAlignment(eng::HAlign::Center);
            name->setTextAreaSize(eng::Size(W, 60));
            name->setContentSize(eng::Size(W, 60));
            name->setAnchorPoint(eng::Vec2(0, 0));
            name->setPosition(0, 0);
            name->setTextColor(eng::Color(255, 255, 255, 255));
            name->setTouchEnabled(true);
            cell->addChild(name);
        }

        const std::string local = value(entry, "local_name"), store = value(entry, "track_id_android");
        room::onTap(cell, [this, local, store, dltype](eng::Widget*) { launch(local, store, dltype, false); });
        grid->addChild(cell);
    }

    const float contentHeight = static_cast<float>(rows) * (W + 30);
    const float viewHeight = grid->getContentSize().height;
    grid->setBackgroundColor(kGridBackground);
    // Six rows of 305 make 1830, more than a view of 471, so the grid takes touches; a single row
    // of 305 would leave it off.
    grid->setTouchEnabled(contentHeight >= viewHeight);
    grid->setInnerContainerSize(eng::Size(S, contentHeight));
    // Lines the top of the content up with the top of the view, so the first row shows first: 471
    // - 1830 = -1359, and -1359 + 1830 = 471.
    grid->setInnerContainerPosition(eng::Vec2(0, viewHeight - contentHeight));
}

// Without the menu button or the menu panel nothing is wired. Below that each part stands alone: a
// switch that lacks one of its two buttons is skipped, and so is a missing close, review or mail
// button.
void GameLobby::wireMenu(eng::Node* root) {
    eng::Node* ui = root->findByName("ui_node");
    auto* menuButton = room::find<eng::Button>(ui, "btn_menu");
    if (!menuButton) return;
    eng::Node* menu = ui->findByName("menu_panel");
    if (!menu) return;

    // Each switch is a pair of buttons for one stored setting: "on" visible while it is set.
    struct Switch {
        const char* on;
        const char* off;
        const char* key;
        bool music;
    };
    for (const Switch& s : {Switch{"btn_effect1", "btn_effect0", savekey::kSoundEnable, false},
                            Switch{"btn_sound1", "btn_sound0", savekey::kBGMEnable, true}}) {
        auto* on = room::find<eng::Button>(menu, s.on);
        auto* off = room::find<eng::Button>(menu, s.off);
        if (!on || !off) continue;
        // A setting that was never stored counts as on.
        const bool set = room::store().getBool(s.key, true);
        on->setVisible(set);
        off->setVisible(!set);
        // The handlers capture these copies, because `s` refers into a list that is gone once the
        // loop has ended.
        const char* key = s.key;
        const bool music = s.music;
        room::onTap(off, [on, off, key](eng::Widget*) {
            on->setVisible(true);
            off->setVisible(false);
            storeSetting(key, true);  // music is not started here: the next scene starts its own
        });
        room::onTap(on, [on, off, key, music](eng::Widget*) {
            on->setVisible(false);
            off->setVisible(true);
            storeSetting(key, false);
            // Music that is already playing has to be stopped here; the effect switch only stores
            // its setting.
            if (music) eng::AudioEngine::active()->stopMusic(false);
        });
    }
    room::onTap(menuButton, [menu](eng::Widget*) { menu->setVisible(true); });
    if (auto* close = room::find<eng::Button>(menu, "btn_close")) room::onTap(close, [menu](eng::Widget*) { menu->setVisible(false); });
    if (auto* review = room::find<eng::Button>(menu, "btn_review")) room::onTap(review, [](eng::Widget*) { XBridge::showReview(); });
    if (auto* mail = room::find<eng::Button>(menu, "btn_bugreport")) room::onTap(mail, [](eng::Widget*) { XBridge::sendMail(); });
}

std::string GameLobby::billboardFolder(const std::string& localName) {
    const std::string copy = eng::FileSystem::instance().writablePath() + "/games/" + localName;
    std::error_code ec;
    // is_empty returns false on an error, which alone would pass for a folder with files. Testing
    // `ec` last sends that case to the shipped folder too.
    if (std::filesystem::is_directory(copy, ec) && !std::filesystem::is_empty(copy, ec) && !ec) return copy;
    return "res/" + localName;
}

void GameLobby::launch(const std::string& localName, const std::string& storeId, int dltype, bool fromBillboard) {
    // Returns before atlases and search paths are touched, so the lobby keeps its own resources
    // behind the product page.
    if (dltype == kStoreTitle) {
        XBridge::popProductViewController(storeId);
        return;
    }
    auto& frames = eng::FrameCache::instance();
    // Episodes use the same atlas names, so frames of an earlier one are dropped before the new
    // ones are loaded; otherwise old pictures could be found under the new episode's names.
    for (const char* atlas : {"Pic01.plist", "Pic02.plist", "Pic03.plist"}) frames.removeFramesFromFile(atlas);
    std::string folder = "res/" + localName;
    // A tap in the grid skips this and starts from the shipped folder.
    if (fromBillboard) {
        auto& files = eng::FileSystem::instance();
        XBridge::copyResourcesToDocument(files.resourceRoot() + "/res/" + localName, files.writablePath() + "/games");
        // The copy may never have been made (no platform here needs one): then the shipped folder serves.
        folder = billboardFolder(localName);
    }
    // Must precede the two loads below, since the paths decide which episode's "Pic01.plist" and
    // "Pic02.plist" are found.
    glim::setGameSearchPaths({"lobby", folder});
    frames.addFramesFromFile("Pic01.plist");
    frames.addFramesFromFile("Pic02.plist");
    eng::Stage::instance().replaceScene(StartScene::createScene(localName));
}
