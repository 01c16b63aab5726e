// The small scenes of Hanabi's and NewYear2019's mini-games that their episode tests play, shared with
// the tests of the solver's plays of the same games (tests/tools/), so that both play the same boards.
// Each is the mini-game's root with the nodes the game's code looks for, and the atlas frames it shows.
#pragma once

#include <string>
#include <vector>

#include "game/room/SceneJson.h"

namespace minigamescenes {

using scenejson::SceneNode;

constexpr const char* kFishPrize = "s06_p03_prize_i.png";
constexpr const char* kPicturePrize = "s09_p01_prize_i.png";

// Hanabi's fish game "s06_p03_game": the board fills the lower part of the screen, the dots and the
// buttons sit above it, all clear of the item bar; its script gives the prize.
inline SceneNode fishGame() {
    using namespace scenejson;
    return layer("s06_p03_game").add(
        panel("fish_container", 750, 1000).pos(0, 0).add(
            panel("game_panel", 700, 640).pos(25, 200).script(std::string(R"({"item":[")") + kFishPrize + "\"]}"),
            panel("life_panel", 420, 50).pos(100, 900), button("reset_btn").pos(650, 930)),
        button("btn_close").pos(650, 1040));
}

inline std::vector<std::string> fishFrames() {
    std::vector<std::string> frames = {"img/game_fish_dot_0.png", "img/game_fish_dot_1.png"};
    for (int kind = 0; kind < 5; ++kind)
        for (int look = 0; look < 2; ++look) frames.push_back("img/game_fish_" + std::to_string(kind) + "_" + std::to_string(look) + ".png");
    return frames;
}

// Hanabi's sliding picture "s09_p01_game": cells of 250 x 250 in a board of 750 x 750 above the bottom
// edge; its script gives the prize.
inline SceneNode picturePuzzle() {
    using namespace scenejson;
    return layer("s09_p01_game").add(
        panel("game_panel", 750, 750).pos(0, 150).script(std::string(R"({"item":[")") + kPicturePrize + "\"]}"),
        button("btn_close").pos(650, 1000));
}

inline std::vector<std::string> pictureFrames() {
    std::vector<std::string> frames;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) frames.push_back("img/items/puzzle_a_" + std::to_string(c) + std::to_string(r) + ".png");
    return frames;
}

// NewYear2019's turning figure "s03_p08". The figure also carries a script, which the turning replaces.
inline SceneNode turningFigure() {
    using namespace scenejson;
    return layer("s03_p08").add(panel("click_panel", 750, 1000).add(
                                    SceneNode("Panel", "s03_p08_damo_luo").size(200, 300).pos(275, 500).script(R"({"params":["s03_p08_touched"]})")),
                                button("btn_close").pos(650, 1000));
}

inline std::vector<std::string> figureFrames() {
    std::vector<std::string> frames;
    for (int turn = 0; turn < 4; ++turn) frames.push_back("img/items/s03_p08_damoluo" + std::to_string(turn) + ".png");
    return frames;
}

}  // namespace minigamescenes
