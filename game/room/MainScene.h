// MainScene: the room-escape engine, one layer that hosts an episode while it is played.
//
// It owns the episode's static data and the player's progress as JSONNode trees, builds the fixed user
// interface from "main_scene.csb", feeds the item bar (a table view whose data source and delegate it
// is), and runs rooms, close-ups, scripts, code locks, hints, tips, the menu and mini-games. The class is
// split by concern over several source files in this folder (MainScene*.cpp); each file opens with what
// it covers.
//
// Ownership: the engine scene owns the layer. The layer retains its JSONNode trees and the item-cell
// template and releases them in its destructor; node properties are borrowed from the scene graph.
// Nothing is saved at exit: every change of progress is written to the store when the player action that
// made it ends, all of the action's changes in one commit.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "engine/ui/TableView.h"
#include "game/data/JSONNode.h"

namespace eng {
class Action;
class Text;
class Timeline;
class Widget;
}  // namespace eng

class MainScene : public eng::Layer, public eng::TableDataSource, public eng::TableDelegate {
public:
    // A new engine scene holding one initialised MainScene (a scene without a layer when init fails).
    static eng::Scene* createScene();
    // Wraps an episode layer the way every createScene does.
    static eng::Scene* wrapInScene(MainScene* layer);

    MainScene();
    ~MainScene() override;

    bool init() override;
    const char* typeName() const override { return "MainScene"; }

    // ---- static data (filled by setupStaticVars) --------------------------------------------------
    virtual void setupStaticVars();
    // The content tools run an episode on sources that are not built into the library (a copy being
    // edited, a damaged test copy): the hook runs right after setupStaticVars and may replace any static
    // string. Process-wide, empty unless a tool sets it; the game itself never does.
    using StaticDataHook = std::function<void(MainScene&)>;
    static void setStaticDataHook(StaticDataHook hook);
    virtual const std::string& getS_ItemSettings() const { return S_ItemSettings_; }
    virtual void setS_ItemSettings(const std::string& v) { S_ItemSettings_ = v; }
    virtual const std::string& getS_HintOrders() const { return S_HintOrders_; }
    virtual void setS_HintOrders(const std::string& v) { S_HintOrders_ = v; }
    virtual const std::string& getS_AnswerOrders() const { return S_AnswerOrders_; }
    virtual void setS_AnswerOrders(const std::string& v) { S_AnswerOrders_ = v; }
    virtual const std::string& getS_HaPics() const { return S_HaPics_; }
    virtual void setS_HaPics(const std::string& v) { S_HaPics_ = v; }
    virtual const std::string& getS_LocalStrings() const { return S_LocalStrings_; }
    virtual void setS_LocalStrings(const std::string& v) { S_LocalStrings_ = v; }
    virtual const std::string& getS_UDName() const { return S_UDName_; }
    virtual void setS_UDName(const std::string& v) { S_UDName_ = v; }
    virtual const std::string& getS_DefaultScene() const { return S_DefaultScene_; }
    virtual void setS_DefaultScene(const std::string& v) { S_DefaultScene_ = v; }

    // ---- binding and navigation -------------------------------------------------------------------
    // Gives a freshly loaded tree its behaviour: stored visibility, code lock, click panels, loops, ads.
    virtual void dealClickAbledNodes(eng::Node* root, const std::string& sceneName);
    // Replaces the room; returns the loaded room, or null when the scene file cannot be loaded.
    virtual eng::Node* changeScene(const std::string& name);
    // Lays a close-up over the room; returns it, or null when the scene file cannot be loaded.
    virtual eng::Node* popNode(const std::string& name);

    // ---- properties -------------------------------------------------------------------------------
    virtual eng::Text* getTipsText() const { return tipsText_; }
    virtual void setTipsText(eng::Text* v) { tipsText_ = v; }
    virtual eng::Panel* getRoomNode() const { return roomNode_; }
    virtual void setRoomNode(eng::Panel* v) { roomNode_ = v; }
    virtual eng::Panel* getPreviewPanel() const { return previewPanel_; }
    virtual void setPreviewPanel(eng::Panel* v) { previewPanel_ = v; }
    virtual eng::Node* getUINode() const { return UINode_; }
    virtual void setUINode(eng::Node* v) { UINode_ = v; }
    virtual const std::string& getUsingItemName() const { return usingItemName_; }
    virtual void setUsingItemName(const std::string& v) { usingItemName_ = v; }
    virtual JSONNode* getBagItems() const { return bagItems_; }
    virtual void setBagItems(JSONNode* v) { bagItems_ = v; }
    virtual JSONNode* getStoredSceneInfos() const { return storedSceneInfos_; }
    virtual void setStoredSceneInfos(JSONNode* v) { storedSceneInfos_ = v; }
    virtual JSONNode* getHadRequires() const { return hadRequires_; }
    virtual void setHadRequires(JSONNode* v) { hadRequires_ = v; }
    virtual JSONNode* getHadTriggers() const { return hadTriggers_; }
    virtual void setHadTriggers(JSONNode* v) { hadTriggers_ = v; }
    virtual JSONNode* getItemSettings() const { return itemSettings_; }
    virtual void setItemSettings(JSONNode* v) { itemSettings_ = v; }
    virtual JSONNode* getI18n() const { return i18n_; }
    virtual void setI18n(JSONNode* v) { i18n_ = v; }
    virtual JSONNode* getHintOrder() const { return hintOrder_; }
    virtual void setHintOrder(JSONNode* v) { hintOrder_ = v; }
    virtual JSONNode* getAnswerOrder() const { return answerOrder_; }
    virtual void setAnswerOrder(JSONNode* v) { answerOrder_ = v; }
    // Not retained, and nothing sets it: texts come from LocalStringsManager.
    virtual JSONNode* getLocalStrings() const { return localStrings_; }
    virtual void setLocalStrings(JSONNode* v) { localStrings_ = v; }
    virtual JSONNode* getHAPicInfo() const { return HAPicInfo_; }
    virtual void setHAPicInfo(JSONNode* v) { HAPicInfo_ = v; }
    virtual JSONNode* getPwdInputs() const { return pwdInputs_; }
    virtual void setPwdInputs(JSONNode* v) { pwdInputs_ = v; }
    virtual const std::string& getCurrentHint() const { return currentHint_; }
    virtual void setCurrentHint(const std::string& v) { currentHint_ = v; }
    virtual const std::string& getCurrentAnswer() const { return currentAnswer_; }
    virtual void setCurrentAnswer(const std::string& v) { currentAnswer_ = v; }
    virtual const std::string& getTempPWD() const { return tempPWD_; }
    virtual void setTempPWD(const std::string& v) { tempPWD_ = v; }
    // The code a lock's next tap goes on from: the entered code while it is the lock in use, else what
    // its own inputs show (another lock used since left its own digits in the entered code).
    std::string enteredCodeOf(eng::Widget* lockPanel) const;
    virtual bool getItemPoping() const { return itemPoping_; }
    virtual void setItemPoping(bool v) { itemPoping_ = v; }
    virtual eng::TableView* getTableView() const { return tableView_; }
    virtual void setTableView(eng::TableView* v) { tableView_ = v; }
    virtual eng::Panel* getReuseListCell() const { return reuseListCell_; }
    virtual void setReuseListCell(eng::Panel* v) { reuseListCell_ = v; }
    virtual eng::Node* getHintNode() const { return hintNode_; }
    virtual void setHintNode(eng::Node* v) { hintNode_ = v; }
    virtual bool getAnimating() const { return animating_; }
    // While a script waits for its animation or fades, the store changes of the whole run are held in one
    // transaction and committed when it ends (MainScenePersistence.cpp).
    virtual void setAnimating(bool v);
    virtual JSONNode* getMoreAppInfos() const { return moreAppInfos_; }
    virtual void setMoreAppInfos(JSONNode* v) { moreAppInfos_ = v; }

    // ---- item bar: table-view data source and delegate ---------------------------------------------
    void cellTouched(eng::TableView* table, eng::TableViewCell* cell) override;
    eng::TableViewCell* cellAt(eng::TableView* table, std::size_t idx) override;
    std::size_t numberOfCells(eng::TableView* table) override;
    eng::Size cellSizeAt(eng::TableView* table, std::size_t idx) override;
    void tableScrolled(eng::TableView* table) override;

    // ---- mini-games -------------------------------------------------------------------------------
    // Opens mini-game `name` over the room; returns its root, or null when there is no such scene file.
    virtual eng::Node* initMiniGame(const std::string& name);
    virtual JSONNode* getMiniGameData() const { return miniGameData_; }
    virtual void setMiniGameData(JSONNode* v) { miniGameData_ = v; }
    virtual bool getStopTouchMoveCheck() const { return stopTouchMoveCheck_; }
    virtual void setStopTouchMoveCheck(bool v) { stopTouchMoveCheck_ = v; }
    virtual JSONNode* getStartInfos() const { return startInfos_; }
    virtual void setStartInfos(JSONNode* v) { startInfos_ = v; }
    virtual JSONNode* getTempInfos() const { return tempInfos_; }
    virtual void setTempInfos(JSONNode* v) { tempInfos_ = v; }
    // Retained: the tile may leave the scene (its close-up closed) before the second tap, which then
    // starts a new selection instead of swapping with it.
    virtual eng::Object* getOnSelectButton() const { return onSelectButton_.get(); }
    virtual void setOnSelectButton(eng::Object* v) { onSelectButton_ = v; }

    // ---- script interpreter -----------------------------------------------------------------------
    void dealPanelJSON(JSONNode* script, eng::Node* root, const std::string& sceneName, eng::Object* sender);

    // ---- inventory --------------------------------------------------------------------------------
    void getItem(const std::string& name, bool showPreview);
    void useItem(const std::string& name);
    void deleteItem(const std::string& name);
    void showPreviewPanel(const std::string& name);

    // ---- progress ---------------------------------------------------------------------------------
    void saveItemInfosToFile();
    void saveRequiresToFile();
    void saveTriggersToFile();
    void getRequire(const std::string& name);
    void deleteRequire(const std::string& name);
    // Whether a requirement of that name has been recorded.
    bool hasRequire(const std::string& name) const;
    // Whether `name` is the selected item or a recorded requirement (what a script's "required" asks).
    bool satisfied(const std::string& name) const { return name == usingItemName_ || hasRequire(name); }
    int getTrigger(const std::string& name);
    void storeNodeStatusToFile(const std::string& sceneName, const std::string& nodeName, bool visible);
    // Erases the episode's progress and returns to its start screen.
    void resetProgress();

    // ---- tips, hints, menu ------------------------------------------------------------------------
    void showTips(const std::string& key);
    void showHints();
    void showAnswers();
    void popHintNode();
    void dealSoundBtns(eng::Node* node);

    // The scene name the topmost tree in the room view was opened under (a room, close-up or mini-game),
    // with that tree; {nullptr, ""} when the room view is empty. For tools acting on "what is open".
    std::pair<eng::Node*, std::string> topmostScene() const;
    // Every tree of the room view, bottom (the room) first, with the scene name it was opened under ("" for
    // a tree the scene host did not open).
    std::vector<std::pair<eng::Node*, std::string>> openTrees() const;
    // The name of the room shown (the bottom tree of the room view), "" when none.
    std::string currentRoomName() const;

    // Makes every player action one store transaction: each touch event, frame and host input the engine
    // brackets (eng::EventScope) commits its changes together, once, at its end. Idempotent.
    static void installActionTransactions();

    // The store key for `word` in this episode: S_UDName followed by the word.
    std::string saveKey(const std::string& word) const { return S_UDName_ + word; }

protected:
    // Pieces of the initialisation and of the split concerns, each in its own source file.
    void wireButtons(eng::Node* uiNode, eng::Node* menuPanel);
    void bindClickPanel(eng::Node* root, const std::string& sceneName, const char* panelName);
    void runOtherScenePair(JSONNode* script, const std::string& nodesKey, const std::string& sceneKey, bool visible);
    void openSoundSwitchPage();
    static std::string resetWarningText();
    void showHintOrAnswer(bool hint);
    struct LockContext;
    void succeedLock(const LockContext& lock, eng::Object* sender);
    void lockFeedback(const LockContext& lock, const std::string& sound, const std::string& anim);
    void onLockInput(const LockContext& lock, std::size_t k, eng::Widget* input, const std::string& picturesText,
                     const std::string& namesText, const std::string& countsText);
    void buildItemBar(eng::Node* uiNode);
    void prepareFirstRunDialogue(eng::Node* uiRoot);
    void showHelpPage();
    void setUpCodeLock(eng::Widget* panel, eng::Node* root, const std::string& sceneName);
    // The entered code is one string for every lock, so a lock tapped after another one was in use takes
    // it back from what its own inputs show.
    void takeEnteredCode(const LockContext& lock);
    void setUpClickPuzzle(eng::Node* root, const std::string& name);
    // `solved` is shared by the areas of one opening: the board's script runs once, however quickly the
    // last taps come (each turn checks the code when it ends, and two may end on "0000").
    void turnWheels(eng::Node* root, const std::string& name, int area, std::shared_ptr<bool> solved);
    void solveClickPuzzle(eng::Node* root, const std::string& name);
    void combineItems(const std::string& selected, const std::string& tapped);
    void retireHintKeys(JSONNode* keys);
    void onItemTapped(const std::string& name, std::size_t index);
    bool soundEnabled() const;
    bool musicEnabled() const;
    void playEffect(const std::string& file) const;

    // A close-up in two steps, for episodes that add their own work between them (popNode is both).
    // openCloseUp lays the scene file over the room with its backdrop and close button; null when it
    // cannot be loaded. playCloseUp starts its timeline by the name conventions and binds its nodes: at
    // once, or, for a one-shot animation, when the animation reaches its last frame. `extra.starting`
    // sees the one-shot timeline before it runs; `extra.ended` runs at its last frame, before the binding
    // (a close-up closed before then never gets there). A one-shot close-up without a timeline is bound at
    // once and `extra` is not used.
    struct CloseUpAnimation {
        std::function<void(eng::Timeline&)> starting;
        std::function<void()> ended;
    };
    eng::Node* openCloseUp(const std::string& name);
    eng::Node* playCloseUp(eng::Node* node, const std::string& name, const CloseUpAnimation& extra = {});

    // Keeps `animating` set while `action` runs: an animation stopped before its end (its close-up
    // closed, its room replaced) would otherwise leave every later tap ignored. The animation's own end
    // calls releaseAnimating with the returned key before it goes on; when the action is stopped first,
    // `animating` is cleared and `cutShort` (if any) runs, in the frame after.
    std::string holdAnimating(eng::Action* action, std::function<void()> cutShort = nullptr);
    void releaseAnimating(const std::string& key);

    // Remembers which scene name a tree added to the room view was loaded from. Pointers are only
    // compared with the room view's live children, never followed.
    void noteOpenScene(eng::Node* root, const std::string& name);

    eng::Node* uiRoot_ = nullptr;  // the loaded "main_scene.csb"

private:
    std::string S_ItemSettings_, S_HintOrders_, S_AnswerOrders_, S_HaPics_, S_LocalStrings_, S_UDName_;
    std::string S_DefaultScene_ = "s00";

    eng::Text* tipsText_ = nullptr;
    eng::Panel* roomNode_ = nullptr;
    eng::Panel* previewPanel_ = nullptr;
    eng::Node* UINode_ = nullptr;
    std::string usingItemName_;
    eng::Retained<JSONNode> bagItems_, storedSceneInfos_, hadRequires_, hadTriggers_, itemSettings_, i18n_,
        hintOrder_, answerOrder_;
    JSONNode* localStrings_ = nullptr;
    eng::Retained<JSONNode> HAPicInfo_, pwdInputs_;
    std::string currentHint_, currentAnswer_, tempPWD_;
    const void* lockInUse_ = nullptr;  // whose inputs tempPWD_ holds; only compared, never followed
    bool itemPoping_ = false;
    eng::TableView* tableView_ = nullptr;
    eng::Retained<eng::Panel> reuseListCell_;
    eng::Node* hintNode_ = nullptr;
    bool animating_ = false;
    std::shared_ptr<void> scriptTransaction_;  // held while animating_
    eng::Retained<JSONNode> moreAppInfos_, miniGameData_;
    bool stopTouchMoveCheck_ = false;
    eng::Retained<JSONNode> startInfos_, tempInfos_;
    eng::Retained<eng::Object> onSelectButton_;
    std::vector<std::pair<const eng::Node*, std::string>> openScenes_;
};
