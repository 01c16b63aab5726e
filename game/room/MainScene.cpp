// MainScene: construction, the initialisation that builds the room screen, and its button wiring.
#include "game/room/MainScene.h"

#include "engine/base/WarningLog.h"
#include "engine/services/KeyValueStore.h"
#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TableView.h"
#include "engine/ui/Text.h"
#include "game/app/StartScene.h"
#include "game/bridge/XBridge.h"
#include "game/data/JSONNode.h"
#include "game/data/LocalStringsManager.h"
#include "game/room/RoomSupport.h"
#include "game/room/SaveKeys.h"

MainScene::MainScene() = default;

MainScene::~MainScene() = default;  // the Retained<> members release the trees and the cell template

// Takes over the layer in every case: it is deleted when no scene can be made and released when
// its init fails. On success it is autoreleased, and the reference the scene takes as parent keeps
// it alive. A caller must not use its own pointer after a null or empty scene comes back. Because
// init is virtual and runs after construction, an episode's overrides are already in effect.
eng::Scene* MainScene::wrapInScene(MainScene* layer) {
    eng::Scene* scene = eng::Scene::create();
    if (!scene) {
        delete layer;
        return nullptr;
    }
    if (layer->init()) {
        layer->autorelease();
        scene->addChild(layer);
    } else {
        layer->release();
    }
    return scene;
}

eng::Scene* MainScene::createScene() { return wrapInScene(new MainScene()); }

// Empty in the base class. An episode overrides it to fill the static strings that init reads
// straight after calling it.
void MainScene::setupStaticVars() {}

namespace {
// A stored JSON text, or `fallback` parsed when nothing is stored.
JSONNode* parsedOr(const std::string& text, JSONNode* fallback) {
    // Both arguments are built before the call, so the fallback tree exists even when the stored
    // text wins.
    return text.empty() ? fallback : JSONNode::parse(text);
}
}  // namespace

bool MainScene::init() {
    if (!eng::Layer::init()) return false;
    installActionTransactions();
    // Has to come before everything below: the texts, the static trees and, through S_UDName_,
    // each store key depend on these strings.
    setupStaticVars();
    // The manager is one shared instance, so each episode hands it its own texts when it starts.
    LocalStringsManager::getInstance()->init(S_LocalStrings_);

    setItemSettings(JSONNode::parse(S_ItemSettings_));
    setHAPicInfo(JSONNode::parse(S_HaPics_));
    // Starts empty on every launch; lock inputs are not among the values read from the store here.
    setPwdInputs(JSONNode::node(JSONNode::JSON_OBJECT));

    auto& kv = room::store();
    const std::string bag = kv.getString(saveKey(savekey::kBagItems));
    const std::string scenes = kv.getString(saveKey(savekey::kStoredSceneInfos));
    // The trailing underscore avoids the C++20 keyword "requires".
    const std::string requires_ = kv.getString(saveKey(savekey::kHadRequires));
    const std::string triggers = kv.getString(saveKey(savekey::kHadTriggers));
    const std::string hints = kv.getString(saveKey(savekey::kHintOrder));
    const std::string answers = kv.getString(saveKey(savekey::kAnswerOrder));
    const std::string moreApps = kv.getString(saveKey(savekey::kMoreAppInfos));

    setMoreAppInfos(parsedOr(moreApps, JSONNode::node(JSONNode::JSON_ARRAY)));
    setBagItems(parsedOr(bag, JSONNode::node(JSONNode::JSON_ARRAY)));
    setStoredSceneInfos(parsedOr(scenes, JSONNode::node(JSONNode::JSON_OBJECT)));
    setHadRequires(parsedOr(requires_, JSONNode::node(JSONNode::JSON_ARRAY)));
    setHadTriggers(parsedOr(triggers, JSONNode::node(JSONNode::JSON_OBJECT)));
    // Unlike the progress trees above, these two fall back to the episode's built-in orders, not
    // to an empty tree. A stored order replaces the built-in one completely, so a later change to
    // S_HintOrders_ does not reach a player who already has one saved.
    setHintOrder(parsedOr(hints, JSONNode::parse(S_HintOrders_)));
    setAnswerOrder(parsedOr(answers, JSONNode::parse(S_AnswerOrders_)));
    setCurrentAnswer(kv.getString(saveKey(savekey::kCurrentAnswer)));
    setCurrentHint(kv.getString(saveKey(savekey::kCurrentHint)));

    // The template is retained by its member because the loaded file is never added to the scene.
    if (eng::Node* cellFile = room::loadScene("ItemListCell.csb"))
        setReuseListCell(room::child<eng::Panel>(cellFile, "content"));

    eng::Node* uiRoot = room::loadScene("main_scene.csb");
    if (!uiRoot) return true;  // the scene file ships with the game; without it there is nothing to build
    uiRoot_ = uiRoot;
    uiRoot->setContentSize(getContentSize());
    addChild(uiRoot);

    eng::Node* uiNode = uiRoot->findByName("ui_node");
    eng::Node* menuPanel = nullptr;
    if (uiNode) {
        uiNode->setContentSize(getContentSize());
        menuPanel = room::find<eng::Panel>(uiNode, "menu_panel");
        wireButtons(uiNode, menuPanel);
    }
    if (auto* tips = room::find<eng::Text>(uiRoot, "tips_text")) setTipsText(tips);
    // Layout must follow the resizing above and precede buildItemBar, which copies the size of
    // "item_panel" into the table.
    if (auto* w = dynamic_cast<eng::Widget*>(uiNode)) w->doLayout();
    else if (uiNode) eng::layoutTree(uiNode);
    if (uiNode) buildItemBar(uiNode);

    if (auto* scenePanel = room::child<eng::Panel>(uiRoot, "scene_panel")) {
        scenePanel->setContentSize(getContentSize());
        // Set ahead of the changeScene call at the end of init, which needs a room view to fill.
        setRoomNode(scenePanel);
    }
    if (auto* preview = room::child<eng::Panel>(uiRoot, "preview_panel")) {
        setPreviewPanel(preview);
        if (auto* close = room::find<eng::Button>(preview, "btn_close"))
            room::onTap(close, [this](eng::Widget*) { if (previewPanel_) previewPanel_->setVisible(false); });
    }
    // A missing tag counts as true, so a player with nothing saved gets the first-run dialogue.
    if (kv.getBool(saveKey(savekey::kNewBieTag), true)) prepareFirstRunDialogue(uiRoot);

    const std::string saved = kv.getString(saveKey(savekey::kCurrentScene), S_DefaultScene_);
    // With the default "s00", a saved "s07" that fails to load is reported and "s00" opens
    // instead. If "s00" itself was the saved name, the second test is false and it is not tried
    // again.
    if (!changeScene(saved) && saved != S_DefaultScene_) {
        // A room that went away with an update, or a damaged save: the player starts again in the first
        // room rather than in front of an empty screen.
        eng::WarningLog::warn(S_UDName_ + ": the saved room \"" + saved + "\" cannot be opened; opening \"" +
                              S_DefaultScene_ + "\" instead");
        changeScene(S_DefaultScene_);
    }
    return true;
}

// Each button is optional, so scene files may leave some out. The listeners hold menuPanel and the
// reset warning as raw pointers, so those panels must stay in the tree as long as the buttons do.
void MainScene::wireButtons(eng::Node* uiNode, eng::Node* menuPanel) {
    using room::find;
    using room::onTap;
    if (auto* home = find<eng::Button>(uiNode, "btn_home")) {
        onTap(home, [this](eng::Widget*) {
            // The menu button turns the centre ad on; home, back and hint each turn it off again.
            XBridge::showOrHideCenterAD(false);
            eng::Stage::instance().replaceScene(StartScene::createScene(S_UDName_));
        });
    }
    if (auto* exSound = find<eng::Button>(uiNode, "btn_ex_sound")) {
        onTap(exSound, [this](eng::Widget*) { openSoundSwitchPage(); });
    } else {
        // Without a button for the separate sound page, the sound buttons are looked for in this
        // interface itself.
        dealSoundBtns(uiNode);
    }
    if (auto* review = find<eng::Button>(uiNode, "btn_review")) onTap(review, [](eng::Widget*) { XBridge::showReview(); });
    if (auto* help = find<eng::Button>(uiNode, "btn_help")) {
        // The help page opens at any touch event on its button, in practice as soon as the touch begins.
        help->setTouchListener([this](eng::Widget*, eng::TouchPhase) { showHelpPage(); });
    }
    if (auto* mail = find<eng::Button>(uiNode, "btn_bugreport")) onTap(mail, [](eng::Widget*) { XBridge::sendMail(); });

    auto* warning = find<eng::Panel>(uiNode, "reset_warning");
    if (warning) {
        warning->setVisible(false);
        if (auto* text = find<eng::Text>(warning, "btn_reset_text")) text->setString(resetWarningText());
    }
    if (auto* reset = find<eng::Button>(uiNode, "btn_reset")) {
        onTap(reset, [this, warning](eng::Widget*) {
            // With a warning panel, erasing takes two taps: this one shows the panel and
            // "btn_reset_confirm" calls resetProgress. Without the panel, this first tap erases
            // the progress at once.
            if (warning) warning->setVisible(true);
            else resetProgress();
        });
    }
    if (warning) {
        if (auto* cancel = find<eng::Button>(uiNode, "btn_reset_cancel"))
            onTap(cancel, [warning](eng::Widget*) { warning->setVisible(false); });
        if (auto* confirm = find<eng::Button>(uiNode, "btn_reset_confirm"))
            onTap(confirm, [this](eng::Widget*) { resetProgress(); });
    }
    if (auto* more = find<eng::Button>(uiNode, "btn_moregame")) {
        // Shown whatever visibility the scene file gives it.
        more->setVisible(true);
        onTap(more, [](eng::Widget*) { XBridge::showMoreGame(); });
    }
    if (auto* back = find<eng::Button>(uiNode, "btn_back")) {
        onTap(back, [menuPanel](eng::Widget*) {
            XBridge::showOrHideCenterAD(false);
            if (menuPanel) menuPanel->setVisible(false);
        });
    }
    if (auto* menu = find<eng::Button>(uiNode, "btn_menu")) {
        onTap(menu, [menuPanel](eng::Widget*) {
            XBridge::showOrHideCenterAD(true);
            if (menuPanel) menuPanel->setVisible(true);
        });
    }
    if (auto* hint = find<eng::Button>(uiNode, "btn_hint")) {
        onTap(hint, [this](eng::Widget*) {
            XBridge::showOrHideCenterAD(false);
            XBridge::hideNativeAD();
            popHintNode();
        });
    }
}

// Needs the bag and the cell template to be loaded already, since reloadData asks this layer for
// its cells. The panel may sit directly under uiNode or inside "main_top_panel"; with neither,
// there is no item bar and tableView_ stays null.
void MainScene::buildItemBar(eng::Node* uiNode) {
    eng::Node* itemPanel = uiNode->getChildByName("item_panel");
    if (!itemPanel) {
        if (eng::Node* top = uiNode->getChildByName("main_top_panel")) itemPanel = top->getChildByName("item_panel");
    }
    if (!itemPanel) return;
    eng::TableView* table = eng::TableView::create(this, itemPanel->getContentSize());
    if (!table) return;
    table->setDelegate(this);
    table->setVerticalFillOrder(eng::FillOrder::TopDown);
    table->setDirection(eng::ScrollDirection::Horizontal);
    itemPanel->addChild(table);
    // Runs after the delegate and direction are set, so the first cells are laid out with them.
    // getTableView still returns null during this call, so the data source methods should rely on
    // their table argument.
    table->reloadData();
    setTableView(table);
}
