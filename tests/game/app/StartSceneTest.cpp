// The start screen: its picture per language, the music it starts, and the play button's play state.
#include "game/app/StartScene.h"

#include "engine/ui/ImageView.h"
#include "game/app/AppFixture.h"
#include "game/episodes/Episodes.h"

namespace apptest {
namespace {

using StartSceneTest = AppTest;

// Gives null for a null scene, for one without children and for one whose first child is something
// else, so callers need a single check.
StartScene* screenOf(eng::Scene* scene) {
    return scene && scene->getChildrenCount() ? dynamic_cast<StartScene*>(scene->getChildren().front()) : nullptr;
}

// Languages 8, 9 and 1 have pictures of their own. 0, 2 and 19 stand for the rest and share the
// "en" picture.
TEST_F(StartSceneTest, PictureFollowsTheDeviceLanguage) {
    const std::pair<int, const char*> cases[] = {
        {8, "img/ui/launch_kr_bg.jpg"}, {9, "img/ui/launch_jp_bg.jpg"}, {1, "img/ui/launch_cn2_bg.jpg"},
        {0, "img/ui/launch_en_bg.jpg"}, {2, "img/ui/launch_en_bg.jpg"}, {19, "img/ui/launch_en_bg.jpg"},
    };
    for (auto [language, picture] : cases) {
        SCOPED_TRACE(language);
        eng::Language::setCurrent(language);
        // The language is set before the scene is created, and the scene is never run: the picture
        // is already chosen at creation, not on entering.
        StartScene* screen = screenOf(StartScene::createScene("Sleepy2019"));
        ASSERT_NE(screen, nullptr);
        EXPECT_EQ(screen->getEpisodeName(), "Sleepy2019");
        auto* bg = dynamic_cast<eng::ImageView*>(screen->findByName("bg"));
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->getPictureName(), picture);
    }
}

TEST_F(StartSceneTest, EnteringSetsTheMusicVolumeAndPlaysOnlyWithMusicOn) {
    for (bool music : {true, false}) {
        SCOPED_TRACE(music);
        store().setBool("BGMEnable", music);
        // A volume other than 1 beforehand shows that entering the scene sets it, with music on or
        // off. The events recorded so far are then dropped, so the loop below sees only those of
        // the entry.
        eng::AudioEngine::active()->setMusicVolume(0.2f);
        audioEvents();
        eng::Stage::instance().reset();
        eng::Stage::instance().runWithScene(StartScene::createScene("Halloween"));
        EXPECT_FLOAT_EQ(eng::AudioEngine::active()->musicVolume(), 1.0f);
        bool played = false;
        for (const auto& e : audioEvents())
            if (e.kind == eng::AudioEvent::Kind::PlayMusic) played = e.file == "bgm.mp3" && e.loop;
        EXPECT_EQ(played, music);
    }
}

// A stored 4 is kept, while any other state tried here ends as 3: no value, 1 and 3 itself. The
// key is the episode's name followed directly by "game_state", as in "Summergame_state".
TEST_F(StartSceneTest, PlayMarksTheEpisodeStartedUnlessFinished) {
    struct Case {
        const char* episode;
        int stored;  // -1: never played
        int after;
    };
    for (const Case& c : {Case{"Sleepy2019", -1, 3}, Case{"Summer", 4, 4}, Case{"Hanabi", 3, 3}, Case{"Hanabi", 1, 3}}) {
        SCOPED_TRACE(c.episode);
        const std::string key = std::string(c.episode) + "game_state";
        // The case without a stored value leaves the key unwritten, which is how an episode never
        // played looks to the scene. The two Hanabi cases share a key, and the second overwrites
        // what the first left.
        if (c.stored >= 0) store().setInt(key, c.stored);
        eng::Stage::instance().reset();
        eng::Scene* startScene = StartScene::createScene(c.episode);
        eng::Stage::instance().runWithScene(startScene);
        frames(1);
        eng::Node* play = startScene->findByName("Button_1");
        ASSERT_NE(play, nullptr);
        const eng::Rect r = play->getWorldRect();
        const eng::Vec2 at{r.origin.x + r.size.width / 2, r.origin.y + r.size.height / 2};
        // Began and Ended at the same point with the same touch id make a tap on the middle of the
        // button. The state is in the store as soon as the touch ends, but the new scene is looked
        // for only after one more frame.
        eng::TouchDispatcher::shared().dispatchWorld(1, at, eng::TouchPhase::Began);
        eng::TouchDispatcher::shared().dispatchWorld(1, at, eng::TouchPhase::Ended);
        EXPECT_EQ(store().getInt(key, 0), c.after);
        frames(1);
        eng::Scene* next = eng::Stage::instance().getRunningScene();
        ASSERT_NE(next, startScene);
        // The factory itself is asked whether the episode has a class, so the expectation keeps up
        // when a class is added for one of these episodes.
        if (glim::createEpisodeScene(c.episode) == nullptr)
            EXPECT_EQ(next->getChildrenCount(), 0u) << "an episode without a class opens an empty scene";
        else
            EXPECT_EQ(next->getChildrenCount(), 1u) << "an episode with a class opens a screen of its own";
    }
}

}  // namespace
}  // namespace apptest
