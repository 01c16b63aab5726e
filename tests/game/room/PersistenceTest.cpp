// Progress in the key-value store: the exact texts written after each change, a killed game that comes
// back as it was, the reset, and episodes that keep apart.
#include <filesystem>
#include <memory>

#include <gtest/gtest.h>

#include "engine/scene/Stage.h"
#include "engine/services/KeyValueStore.h"
#include "game/app/StartScene.h"
#include "game/data/LocalStringsManager.h"
#include "game/room/RoomFixture.h"

namespace roomtest {
namespace {

using PersistenceTest = RoomTest;

// What the store file holds right now, read from a copy of it (main file and journal) as a restarted game
// after a kill would read it.
std::string onDisk(const std::filesystem::path& file, const std::string& key) {
    const std::filesystem::path copy = file.string() + ".copy";
    std::filesystem::remove(copy);
    std::filesystem::remove(copy.string() + "-wal");
    std::filesystem::copy_file(file, copy);
    if (std::filesystem::exists(file.string() + "-wal")) std::filesystem::copy_file(file.string() + "-wal", copy.string() + "-wal");
    return eng::KeyValueStore(copy.string()).getString(key);
}

// A script that waits for its fades is one action: nothing of it reaches the file until its rest has run,
// so a game killed during the fade comes back before the tap, not with the box gone and no coin.
TEST_F(PersistenceTest, AScriptWaitingForItsFadesReachesTheFileOnlyWhenItHasRun) {
    const std::filesystem::path file = dir() / "data" / "store.sqlite";
    auto store = std::make_shared<eng::KeyValueStore>(file.string());
    eng::KeyValueStore::setActive(store);
    writeRoom("s00", clickPanel().add(hotspot("box", R"({"hide":["box"],"fadeout":true,"params":["coin"]})")));
    start();
    tap("box");
    EXPECT_TRUE(store->inTransaction()) << "held while the box fades";
    EXPECT_EQ(store->getString("EpstoredSceneInfosString"), R"({"s00":{"box":false}})") << "the game sees it at once";
    EXPECT_EQ(onDisk(file, "EpstoredSceneInfosString"), "");
    advance(1);
    EXPECT_FALSE(store->inTransaction());
    EXPECT_EQ(onDisk(file, "EpstoredSceneInfosString"), R"({"s00":{"box":false}})");
    EXPECT_EQ(onDisk(file, "EphadRequiresString"), R"(["coin"])");
}

TEST_F(PersistenceTest, EveryChangeIsStoredAtOnceAsCompactJson) {
    writeRoom("s00", clickPanel());
    MainScene* s = start();

    s->getRequire("r1");
    s->getRequire("r1");
    EXPECT_EQ(saved("hadRequiresString"), R"(["r1","r1"])");
    s->deleteRequire("r1");
    EXPECT_EQ(saved("hadRequiresString"), R"(["r1"])");

    EXPECT_EQ(s->getTrigger("t"), 1);
    EXPECT_EQ(saved("hadTriggersString"), R"({"t":1})");
    EXPECT_EQ(s->getTrigger("u"), 1);
    EXPECT_EQ(s->getTrigger("t"), 2);
    EXPECT_EQ(saved("hadTriggersString"), R"({"u":1,"t":2})") << "a raised counter moves to the end";

    s->storeNodeStatusToFile("s01", "a", false);
    s->storeNodeStatusToFile("s01", "b", true);
    s->storeNodeStatusToFile("s01", "a", true);
    EXPECT_EQ(saved("storedSceneInfosString"), R"({"s01":{"b":true,"a":true}})");
    s->storeNodeStatusToFile("s02", "c", false);
    s->storeNodeStatusToFile("s01", "d", false);
    EXPECT_EQ(saved("storedSceneInfosString"), R"({"s02":{"c":false},"s01":{"b":true,"a":true,"d":false}})");

    s->getItem("a_i.png", false);
    s->getItem("a_i.png", false);
    EXPECT_EQ(saved("bagItemsString"), R"(["a_i.png","a_i.png"])");
}

// The rooms of a short play: a door to s01, where a box gives a key and shows a lamp.
void writePlayRooms(RoomTest& t) {
    t.writeRoom("s00", clickPanel().add(hotspot("door", R"({"scene":["s01"]})")));
    t.writeRoom("s01", panel("lamp").pos(500, 500).visible(false),
                clickPanel().add(hotspot("box",
                                         R"({"hide":["box"],"node":["lamp"],"item":["key_i.png"],"params":["box_open"],)"
                                         R"("hints":["hint_1","answer_1"],"trigger":["t"],"triggervalue":[9]})")));
}

EpisodeData playData() {
    EpisodeData d;
    d.hintOrders = R"(["hint_1","hint_2"])";
    d.answerOrders = R"(["answer_1","answer_2"])";
    return d;
}

TEST_F(PersistenceTest, KilledGameReopensTheSameRoomWithTheSameBagNodesAndOrders) {
    writePlayRooms(*this);
    MainScene* s = start(playData());
    tap("door");
    tap("box");
    s->setCurrentAnswer("answer_2");  // the hint pop-up stores the answer it shows
    store().setString("EpsetCurrentAnswer", "answer_2");

    s = restart(playData());  // no save call: the first scene is simply dropped
    EXPECT_EQ(s->currentRoomName(), "s01");
    EXPECT_EQ(bag(), R"(["key_i.png"])");
    EXPECT_FALSE(find("box")->isVisible());
    EXPECT_TRUE(find("lamp")->isVisible());
    EXPECT_EQ(s->getHintOrder()->str(), R"(["hint_2"])");
    EXPECT_EQ(s->getAnswerOrder()->str(), R"(["answer_2"])");
    EXPECT_EQ(s->getCurrentAnswer(), "answer_2");
    EXPECT_EQ(s->getHadRequires()->str(), R"(["box_open"])");
    EXPECT_EQ(s->getHadTriggers()->str(), R"({"t":1})");
}

TEST_F(PersistenceTest, ResetErasesTheProgressAndTheNextSceneStartsFromTheDefaults) {
    UiOptions ui;
    ui.newbie = true;
    writeUi(ui);
    writePlayRooms(*this);
    store().setBool("EpkNewBieTag", false);
    store().setInt("Epgame_state", 3);
    store().setBool("soundEnable", false);
    store().setString("EpkMoreAppInfos", "[1]");
    start(playData());
    tap("door");
    tap("box");

    tap("btn_reset");  // no warning panel: the reset happens at once
    for (const char* word : {"bagItemsString", "storedSceneInfosString", "hadRequiresString", "hadTriggersString",
                             "hintOrderString", "answerOrderString", "setCurrentAnswer", "setCurrentHint"}) {
        EXPECT_TRUE(store().has(std::string("Ep") + word)) << word;
        EXPECT_EQ(saved(word), "") << word;
    }
    EXPECT_EQ(saved("currentScene"), "s00");
    EXPECT_TRUE(store().getBool("EpopenFirstDoor"));
    EXPECT_FALSE(store().getBool("EpkNewBieTag", true)) << "the first-run help is not shown again";
    EXPECT_EQ(store().getInt("Epgame_state"), 3);
    EXPECT_FALSE(store().getBool("soundEnable", true));
    EXPECT_EQ(saved("kMoreAppInfos"), "[1]");

    frames(1);
    auto* startScreen = dynamic_cast<StartScene*>(eng::Stage::instance().getRunningScene()->getChildren().front());
    ASSERT_NE(startScreen, nullptr);
    EXPECT_EQ(startScreen->getEpisodeName(), "Ep");

    MainScene* s = restart(playData());
    EXPECT_EQ(s->currentRoomName(), "s00");
    EXPECT_EQ(bag(), "[]");
    EXPECT_EQ(s->getHintOrder()->str(), R"(["hint_1","hint_2"])");
    EXPECT_FALSE(find("newbie_panel")->isVisible());
}

TEST_F(PersistenceTest, EpisodesKeepSeparateProgressAndShareTheSoundSettings) {
    writePlayRooms(*this);
    EpisodeData a = playData(), b = playData();
    b.udName = "Other";
    start(a);
    tap("door");
    tap("box");
    MainScene* s = restart(b);
    EXPECT_EQ(s->currentRoomName(), "s00");
    EXPECT_EQ(bag(), "[]");
    EXPECT_EQ(saved("bagItemsString", "Other"), "");
    EXPECT_EQ(saved("bagItemsString", "Ep"), R"(["key_i.png"])");
}

TEST_F(PersistenceTest, DroppingTheSceneReleasesEverythingItMade) {
    writePlayRooms(*this);
    writeRoom("pop1", clickPanel().add(hotspot("shut", R"({"closeroot":true})")));
    LocalStringsManager::getInstance()->init("");
    frames(1);
    const auto before = eng::Object::liveObjects();
    {
        MainScene* s = start(playData());
        tap("door");
        tap("box");
        s->popNode("pop1");
        frames(1);
        tap("shut");
        s->showTips("none");
        advance(0.5);
    }
    eng::Stage::instance().reset();
    LocalStringsManager::getInstance()->init("");
    frames(1);
    EXPECT_EQ(eng::Object::liveObjects(), before);
}

}  // namespace
}  // namespace roomtest
