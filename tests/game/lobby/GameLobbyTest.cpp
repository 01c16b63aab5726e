// The lobby: grid and billboard geometry from the built-in table, badges from the play states, titles
// by language, the billboard's turn, launches and the menu.
#include "game/lobby/GameLobby.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/PageView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "game/app/StartScene.h"
#include "game/data/JSONNode.h"
#include "game/episodes/Episodes.h"
#include "game/lobby/GameLobbyTable.h"
#include "game/lobby/LobbyFixture.h"
#include "support/ScratchDir.h"

namespace lobbytest {
namespace {

// The local names the tests expect, also used as ready rows for a hand-made table. The order is
// not that of the built-in table: LoveStory is last here but fills cell 1 there, so an index into
// this array is no cell number for the built-in lobby.
const char* const kEpisodes[] = {"School2019", "Sleepy2019", "NewYear2019", "Halloween", "Summer", "Hanabi", "LoveStory"};

// Builds one table row as JSON text. The numbers go in as strings, "dltype":"2" and not 2, the
// form in which the built-in rows are read with as_string(). An empty banner leaves the row
// without a billboard page. The arguments are pasted in unescaped, so a quote or backslash in them
// would break the JSON.
std::string entry(const std::string& local, const std::string& banner, int dltype, int state = 1) {
    return R"({"app_name_en":"T )" + local + R"(","icon_small":"img/lobby/icons/icon_summer.png","icon_big":")" + banner +
           R"(","local_name":")" + local + R"(","track_id_android":"store.)" + local + R"(","state":")" +
           std::to_string(state) + R"(","dltype":")" + std::to_string(dltype) + R"("})";
}

// Looks the cell up afresh in whichever scene is running, so it stays right after a test runs a
// second lobby. A pointer kept from an earlier lobby would not.
eng::Node* cell(int i) { return eng::Stage::instance().getRunningScene()->findByName("game_cell_" + std::to_string(i)); }

// Scrolls the grid so that the cell's row is at the top of the view (as far as the content allows), so a
// tap can reach it.
eng::Node* shown(int i) {
    auto* grid = dynamic_cast<eng::ScrollView*>(eng::Stage::instance().getRunningScene()->findByName("game_grid"));
    const float view = grid->getContentSize().height, content = grid->getInnerContainerSize().height;
    // The content hangs from the top at view - content, and each row further down raises it by
    // 360, a 330 cell and its 30 gap. In the built-in lobby that start is 669 - 2160 = -1491, so
    // cell 9 in row 4 gives -51. Cell 11 in row 5 would give 309, which the min below cuts to 0,
    // the end of the scroll.
    const float y = view - content + static_cast<float>(i / 2) * 360;
    grid->setInnerContainerPosition(eng::Vec2(0, std::min(y, 0.0f)));
    return cell(i);
}

// An empty string means the cell has no image named badge. The cell itself must exist, since it is
// used unchecked.
std::string badgeOf(int i) {
    auto* badge = dynamic_cast<eng::ImageView*>(cell(i)->getChildByName("badge"));
    return badge ? badge->getPictureName() : std::string();
}

using GameLobbyTest = LobbyTest;

TEST_F(GameLobbyTest, BuiltInTableListsEveryEpisodeFirstThenFiveStoreTitles) {
    const auto& table = lobby::builtInTable();
    ASSERT_EQ(table.size(), 12u);
    std::vector<std::string> locals;
    for (std::size_t i = 0; i < table.size(); ++i) {
        eng::Retained<JSONNode> e(JSONNode::parse(table[i]));
        const bool store = e->objectForKey("dltype", true)->as_string() == "2";
        // The position decides the kind: rows 0 to 6 are episodes and 7 to 11 store titles. Other
        // tests here rely on this split when they pick cells by number.
        EXPECT_EQ(store, i >= 7) << table[i];
        if (!store) locals.push_back(e->objectForKey("local_name", true)->as_string());
        for (const char* key : {"app_name_cn", "app_name_jp", "app_name_en", "icon_small"})
            EXPECT_FALSE(e->objectForKey(key, true)->as_string().empty()) << key << " of " << table[i];
        // Icon paths in the table are relative to the lobby folder, and store titles need their
        // icon on disk as much as episodes do.
        EXPECT_TRUE(eng::FileSystem::instance().exists("lobby/" + e->objectForKey("icon_small", true)->as_string()));
    }
    for (const char* name : kEpisodes) EXPECT_NE(std::find(locals.begin(), locals.end(), name), locals.end()) << name;
    // Every episode the game can open is in the lobby (the test-only episode is not a title).
    for (const auto& name : glim::episodeNames())
        if (name != "Testbed") EXPECT_NE(std::find(locals.begin(), locals.end(), name), locals.end()) << name;
}

TEST_F(GameLobbyTest, GridAndBillboardGeometryOfTheBuiltInTable) {
    run(GameLobby::createScene());
    auto* pages = dynamic_cast<eng::PageView*>(find("billboard"));
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->getPageCount(), 7u);  // a banner for each local episode
    const float pageHeight = 300 + 10;     // the banners are 300 high
    EXPECT_EQ(pages->getContentSize(), eng::Size(750, pageHeight));
    // Y grows upwards, so this is 1334 - 235 - 310 - 10 = 779 for the billboard's bottom edge. The
    // grid below starts at 100 and is 1334 - 335 - 330 = 669 high, so its top is at 769, 10 under
    // the billboard.
    EXPECT_EQ(pages->getPosition(), eng::Vec2(0, 1334 - 235 - pageHeight - 10));

    auto* grid = dynamic_cast<eng::ScrollView*>(find("game_grid"));
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->getPosition(), eng::Vec2(0, 100));
    EXPECT_EQ(grid->getContentSize(), eng::Size(750, 1334 - 335 - (pageHeight + 20)));
    // The 90 is three margins of 30: left, between the two columns and right. The columns
    // therefore start at x 30 and 390.
    const float W = (750 - 90) * 0.5f;  // 330
    const int rows = 6;
    for (int i = 0; i < 12; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(cell(i), nullptr);
        EXPECT_EQ(cell(i)->getContentSize(), eng::Size(W, W));
        // Row 0 has the highest y because the origin is at the bottom: cells 0 and 1 sit at 5 *
        // 360 = 1800, cells 10 and 11 at 0. The integer division i / 2 gives the row and i % 2 the
        // column.
        EXPECT_EQ(cell(i)->getPosition(), eng::Vec2(30 + (i % 2) * (W + 30), (W + 30) * (rows - 1 - i / 2)));
        const eng::Rect icon = cell(i)->getChildByName("icon")->getBoundingBox();
        EXPECT_NEAR(icon.size.width, W, 0.01f);
        EXPECT_NEAR(icon.size.height, W, 0.01f);
    }
    EXPECT_EQ(grid->getInnerContainerSize(), eng::Size(750, rows * (W + 30)));
    // The lobby opens scrolled to its top row: 669 - 2160 = -1491. At 0 the last row would show
    // instead.
    EXPECT_EQ(grid->getInnerContainer()->getPosition().y, grid->getContentSize().height - rows * (W + 30));
    EXPECT_TRUE(grid->isTouchEnabled());
    EXPECT_TRUE(grid->hasBackgroundColor());
}

// An odd count rounds up to a whole row, (7 + 1) / 2 = 4, and with no banner in the table the
// billboard is left out and its 310 goes to the grid.
TEST_F(GameLobbyTest, SevenEntriesWithoutBannersTakeFourRowsAndTheFullHeight) {
    std::vector<std::string> table;
    for (int i = 0; i < 7; ++i) table.push_back(entry(kEpisodes[i], "", 0));
    run(GameLobby::createScene(table));
    EXPECT_EQ(find("billboard"), nullptr);
    auto* grid = dynamic_cast<eng::ScrollView*>(find("game_grid"));
    ASSERT_NE(grid, nullptr);
    // The 20 stays even without a billboard, which leaves a view of 979.
    EXPECT_EQ(grid->getContentSize().height, 1334 - 335 - 20);
    EXPECT_EQ(grid->getInnerContainerSize().height, 4 * 360);
    EXPECT_EQ(cell(6)->getPosition(), eng::Vec2(30, 0));  // alone, left, bottom row
    EXPECT_EQ(cell(0)->getPosition(), eng::Vec2(30, 3 * 360));
    EXPECT_TRUE(grid->isTouchEnabled());  // 1440 is taller than 979

    // Two short rows fit: the grid stays still.
    run(GameLobby::createScene({entry("Summer", "", 0), entry("Hanabi", "", 0)}));
    // Two entries share one row, so the content is 360 high against a view of 979 and there is
    // nothing to scroll.
    EXPECT_FALSE(dynamic_cast<eng::ScrollView*>(find("game_grid"))->isTouchEnabled());
}

TEST_F(GameLobbyTest, BadgesShowThePlayStateOrTheStoreMark) {
    // The key is the local name followed directly by game_state, and the stored number picks the
    // picture playstate_<number>.png. The values are stored before the lobby is created so that
    // its cells are built from them.
    store().setInt("School2019game_state", 4);  // finished
    store().setInt("LoveStory" "game_state", 3);  // started
    run(GameLobby::createScene());
    EXPECT_EQ(badgeOf(0), "playstate_4.png");
    EXPECT_EQ(badgeOf(1), "playstate_3.png");
    EXPECT_EQ(badgeOf(2), "playstate_1.png");  // never started: the table's state
    // Store titles show the store mark in place of a play state.
    for (int i = 7; i < 12; ++i) EXPECT_EQ(badgeOf(i), "icon_ad.png") << i;
    const float W = 330;
    // With the anchor at its top left, a state badge sits 5 in from the cell's corner, at (5,
    // 325). The store mark checked below lies flush in the corner, at (0, 330).
    EXPECT_EQ(cell(0)->getChildByName("badge")->getPosition(), eng::Vec2(5, W - 5));
    EXPECT_EQ(cell(0)->getChildByName("badge")->getAnchorPoint(), eng::Vec2(0, 1));
    EXPECT_EQ(cell(7)->getChildByName("badge")->getPosition(), eng::Vec2(0, W));
    // The badges are frames of the lobby's atlas, so they really show.
    EXPECT_TRUE(dynamic_cast<eng::ImageView*>(cell(0)->getChildByName("badge"))->hasPicture());
}

TEST_F(GameLobbyTest, FinishingAnEpisodeShowsOnTheNextLobby) {
    run(GameLobby::createScene());
    EXPECT_EQ(badgeOf(5), "playstate_1.png");  // Summer
    tap(shown(5));                             // to its start screen
    frames(1);
    // Stops the test here if the start screen did not come up, before a tap looks for its button.
    ASSERT_NE(find("Button_1"), nullptr);
    tap("Button_1");  // playing it marks it started
    // The default of 0 differs from the expected 3, so a missing key cannot pass for a started
    // episode.
    EXPECT_EQ(store().getInt("Summergame_state", 0), 3);
    store().setInt("Summergame_state", 4);  // what the episode stores on reaching its final scene
    run(GameLobby::createScene());
    EXPECT_EQ(badgeOf(5), "playstate_4.png");
}

TEST_F(GameLobbyTest, TitlesFollowTheDeviceLanguage) {
    // The second value is the title of the table's first row. Language 8 stands for those without
    // a title of their own, which get the same one as language 0.
    const std::pair<int, const char*> cases[] = {{0, "After School"}, {1, "放学后"}, {9, "放課後"}, {8, "After School"}};
    for (auto [language, title] : cases) {
        SCOPED_TRACE(language);
        // The language is set before the lobby is created, so each round checks a lobby built
        // under it. The fixture puts it back to 0 for the next test.
        eng::Language::setCurrent(language);
        run(GameLobby::createScene());
        auto* text = dynamic_cast<eng::Text*>(cell(0)->getChildByName("title"));
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), title);
        EXPECT_EQ(text->getFontSize(), 45);
        EXPECT_EQ(text->getContentSize(), eng::Size(330, 60));
    }
}

// The times bracket each turn, one check shortly before it is due and one after, so the test does
// not depend on the exact frame.
TEST_F(GameLobbyTest, BillboardTurnsEveryTenSecondsAfterAnyTurnAndWraps) {
    run(GameLobby::createScene({entry("School2019", "img/lobby/banners/banner_school2019.png", 0),
                                entry("LoveStory", "img/lobby/banners/banner_lovestory.png", 0),
                                entry("Summer", "img/lobby/banners/banner_summer.png", 0)}));
    auto* pages = dynamic_cast<eng::PageView*>(find("billboard"));
    ASSERT_NE(pages, nullptr);
    seconds(9.8f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0u);
    seconds(0.4f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 1u);
    seconds(2);  // the slide comes to rest
    pages->scrollToPage(2);  // as a player's swipe would
    seconds(2);
    EXPECT_EQ(pages->getCurrentPageIndex(), 2u);
    // This check tells a restarted wait from a fixed beat. About 21.7 s have passed since the
    // lobby opened, so a turn every ten seconds from the start would have come at 20 s and left
    // page 2. Counted from the manual scroll it is 9.5 s, and the 1.5 s below take it past the
    // limit.
    seconds(7.5f);  // under 10 s since the manual turn came to rest: no turn yet
    EXPECT_EQ(pages->getCurrentPageIndex(), 2u);
    seconds(1.5f);
    EXPECT_EQ(pages->getCurrentPageIndex(), 0u);  // wrapped from the last page
}

TEST_F(GameLobbyTest, LocalEntriesOpenTheirStartScreenAndStoreTitlesTheirProductPage) {
    run(GameLobby::createScene());
    tap(shown(9));
    auto calls = javaCalls();
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].method, "jumpToGPWithID");
    EXPECT_EQ(calls[0].args, (std::vector<eng::JavaArg>{std::string("com.glimmerhold.tidepool")}));
    EXPECT_NE(find("game_grid"), nullptr);  // still the lobby

    // shown() sets an absolute position, so the scroll left over from cell 9 does not matter here.
    tap(shown(3));
    frames(1);
    // The episode's folder is added after lobby, so the lobby's own files stay reachable on the
    // start screen.
    EXPECT_EQ(eng::FileSystem::instance().searchPaths(), (std::vector<std::string>{"lobby", "res/NewYear2019"}));
    eng::Scene* running = eng::Stage::instance().getRunningScene();
    // The start screen is the sole child of the new scene, so nothing of the lobby is left in it.
    ASSERT_EQ(running->getChildrenCount(), 1u);
    auto* screen = dynamic_cast<StartScene*>(running->getChildren().front());
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->getEpisodeName(), "NewYear2019");
}

TEST_F(GameLobbyTest, ABillboardLaunchUsesTheCopiedFolderOnlyWhenItWasFilled) {
    run(GameLobby::createScene());
    auto* pages = dynamic_cast<eng::PageView*>(find("billboard"));
    ASSERT_NE(pages, nullptr);
    tap(pages->getPage(0));
    frames(1);
    // Nothing copied the episode to the writable folder: its shipped folder serves.
    EXPECT_EQ(eng::FileSystem::instance().searchPaths(), (std::vector<std::string>{"lobby", "res/School2019"}));

    // The copy is looked for under games/ in the writable folder, which the fixture points at its
    // scratch directory.
    const std::string copy = data().path().string() + "/games/School2019";
    std::filesystem::create_directories(copy);
    EXPECT_EQ(GameLobby::billboardFolder("School2019"), "res/School2019");  // an empty folder is no copy
    testsupport::writeFile(copy + "/s00.csb", "{}");
    EXPECT_EQ(GameLobby::billboardFolder("School2019"), copy);
    run(GameLobby::createScene());
    tap(dynamic_cast<eng::PageView*>(find("billboard"))->getPage(0));
    frames(1);
    // The exact list also shows that res/School2019 from the first launch is no longer a search
    // path.
    EXPECT_EQ(eng::FileSystem::instance().searchPaths(), (std::vector<std::string>{"lobby", copy}));
}

TEST_F(GameLobbyTest, MenuSwitchesTheSoundsAndReachesReviewAndMail) {
    // Effects start switched off, while BGMEnable is left unset to show that music counts as on by
    // default.
    store().setBool("soundEnable", false);
    run(GameLobby::createScene());
    EXPECT_FALSE(find("menu_panel")->isVisible());
    tap("btn_menu");
    EXPECT_TRUE(find("menu_panel")->isVisible());
    // The digit in a button's name is the setting's present state, 0 for off and 1 for on. One
    // button of the pair shows at a time, and a tap on it switches to the other state.
    EXPECT_TRUE(find("btn_effect0")->isVisible());
    EXPECT_FALSE(find("btn_effect1")->isVisible());
    EXPECT_TRUE(find("btn_sound1")->isVisible());

    tap("btn_effect0");
    EXPECT_TRUE(store().getBool("soundEnable", false));
    EXPECT_TRUE(find("btn_effect1")->isVisible());
    // Earlier audio events are dropped so that the list read below holds just what switching the
    // music off caused.
    audio()->takeEvents();
    tap("btn_sound1");
    EXPECT_FALSE(store().getBool("BGMEnable", true));
    auto played = audio()->takeEvents();
    EXPECT_TRUE(std::any_of(played.begin(), played.end(), [](const auto& e) { return e.kind == eng::AudioEvent::Kind::StopMusic; }));
    tap("btn_sound0");
    EXPECT_TRUE(store().getBool("BGMEnable", false));
    played = audio()->takeEvents();
    // Switching music on again stores the setting but starts no track in the lobby.
    EXPECT_TRUE(std::none_of(played.begin(), played.end(), [](const auto& e) { return e.kind == eng::AudioEvent::Kind::PlayMusic; }));

    tap("btn_review");
    tap("btn_bugreport");
    auto calls = javaCalls();
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].method, "gotoComment");
    EXPECT_EQ(calls[1].method, "sendEmail");
    // The events are read here for the first time, so the one event covers the whole test: opening
    // the lobby, the switches and the mail add none.
    EXPECT_EQ(events().size(), 1u);  // "review"
    tap("btn_close");
    EXPECT_FALSE(find("menu_panel")->isVisible());
}

}  // namespace
}  // namespace lobbytest
