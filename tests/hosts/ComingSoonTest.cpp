// What the play button opens for an episode whose rooms are not built yet: the "coming soon" screen in
// the player's language, and the way back to the episode's start screen.
#include "engine/services/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/app/ComingSoonScene.h"
#include "game/app/StartScene.h"
#include "game/episodes/Episodes.h"
#include "game/room/MainScene.h"
#include "tests/hosts/HostsTestSupport.h"

namespace {

// An episode of the seven whose first room is not shipped in this build, or "" when all are.
std::string episodeWithoutRooms() {
    // Returns the first match in list order. Testbed is passed over, and an episode counts as
    // without rooms when the scene file of its default room is not found.
    for (const std::string& name : glim::episodeNames()) {
        eng::Retained<MainScene> data = glim::episodeStaticData(name);
        if (name != "Testbed" && !eng::FileSystem::instance().exists(data->getS_DefaultScene() + ".csb")) return name;
    }
    return "";
}

// Session tests that begin on an episode's start screen and look at which screen the stage is
// running.
class ComingSoon : public glim_test::SessionTest {
protected:
    void adjust(glim::host::Options& o) override { o.episode = "Sleepy2019"; }
    // The screen is the scene's first child. No scene, an empty scene or a screen of another type
    // all give null, so a null check also tells the wrong screen from the right one.
    template <class T>
    T* screen() {
        eng::Scene* s = scene();
        return s && s->getChildrenCount() ? dynamic_cast<T*>(s->getChildren().front()) : nullptr;
    }
};

TEST_F(ComingSoon, AnEpisodeWithoutRoomsShowsTheScreenAndTheWayBack) {
    const std::string name = episodeWithoutRooms();
    if (name.empty()) GTEST_SKIP() << "every episode ships its rooms in this build";
    // The session opened on the episode set in adjust, so the start screen is swapped for the one
    // under test; the wait gives the stage frames to show it.
    eng::Stage::instance().replaceScene(StartScene::createScene(name));
    ok("wait 0.1");
    ok("tap Button_1");
    ok("wait 0.1");
    auto* soon = screen<ComingSoonScene>();
    ASSERT_NE(soon, nullptr) << "the play button opened something else";
    EXPECT_EQ(soon->getEpisodeName(), name);
    EXPECT_EQ(ok("node coming_soon_title")["node"]["text"], "Coming soon");
    EXPECT_EQ(ok("node btn_back")["node"]["title"], "Back");
    EXPECT_TRUE(ok("node bg")["node"]["visible"]);
    ok("tap btn_back");
    ok("wait 0.1");
    auto* start = screen<StartScene>();
    ASSERT_NE(start, nullptr);
    // The name has to survive both changes of screen, or the player would come back to another
    // episode.
    EXPECT_EQ(start->getEpisodeName(), name);
}

TEST_F(ComingSoon, SpeaksThePlayersLanguage) {
    const std::string name = episodeWithoutRooms();
    if (name.empty()) GTEST_SKIP() << "every episode ships its rooms in this build";
    for (int language : {9, 8, 19, 1, 3}) {
        SCOPED_TRACE(language);
        // The language is set before the screen is created, so each pass builds a new screen under
        // its own language.
        ok("lang " + std::to_string(language));
        eng::Stage::instance().replaceScene(ComingSoonScene::createScene(name));
        ok("wait 0.1");
        // These checks compare the screen with the texts the class itself gives for the language;
        // the last line of the test pins an actual wording.
        const ComingSoonScene::Texts t = ComingSoonScene::textsFor(language);
        EXPECT_EQ(ok("node coming_soon_title")["node"]["text"], t.title);
        EXPECT_EQ(ok("node coming_soon_text")["node"]["text"], t.line);
        EXPECT_EQ(ok("node btn_back")["node"]["title"], t.back);
    }
    EXPECT_STREQ(ComingSoonScene::textsFor(3).title, "Coming soon") << "languages without their own texts read English";
}

// The opposite case: Testbed has its rooms, so the same button must lead into the game. The
// session already starts on Testbed's start screen, so no scene is replaced first.
class EpisodeWithRooms : public ComingSoon {
protected:
    void adjust(glim::host::Options& o) override { o.episode = "Testbed"; }
};

TEST_F(EpisodeWithRooms, OpensItsRooms) {
    ok("tap Button_1");
    ok("wait 0.1");
    EXPECT_NE(screen<MainScene>(), nullptr);
    EXPECT_EQ(ok("state")["room"], "s00");
}

}  // namespace
