// The driver with --lobby: the lobby runs as the first scene with its real content, taps launch episodes,
// and `msgbox` shows the two-button box over whatever runs.
#include <gtest/gtest.h>

#include "HostsTestSupport.h"

namespace glim_test {
namespace {

class LobbyDriverTest : public SessionTest {
    void adjust(glim::host::Options& o) override { o.lobby = true; }
};

TEST_F(LobbyDriverTest, TheLobbyIsTheFirstSceneAndOpensAnEpisodesStartScreen) {
    EXPECT_EQ(ok("display")["searchPaths"], Json::array({"lobby"}));
    EXPECT_EQ(ok("node game_cell_0")["node"]["type"], "Panel");
    EXPECT_EQ(ok("node billboard")["node"]["type"], "PageView");
    EXPECT_EQ(ok("tap game_cell_1")["target"]["name"], "game_cell_1");
    ok("wait 0.1");
    EXPECT_EQ(ok("display")["searchPaths"], Json::array({"lobby", "res/LoveStory"}));
    EXPECT_EQ(ok("node Button_1")["node"]["type"], "Button");
}

TEST_F(LobbyDriverTest, MsgboxShowsTheBoxAndTellsWhichButtonClosedIt) {
    EXPECT_TRUE(ok("msgbox-last")["pressed"].is_null());
    EXPECT_EQ(ok("msgbox Leave the room?")["text"], "Leave the room?");
    EXPECT_EQ(ok("node tips_text")["node"]["text"], "Leave the room?");
    EXPECT_EQ(ok("tap btn_cancel")["target"]["name"], "btn_cancel");
    EXPECT_EQ(ok("msgbox-last")["pressed"], "cancel");
    fails("node tips_text");  // the box is gone
}

}  // namespace
}  // namespace glim_test
