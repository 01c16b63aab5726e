// PuzzlePlays: code locks of every kind, and the mini-games with a solver of their rules.
#include "tools/content/PuzzlePlays.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <deque>
#include <map>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/scene/Stage.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Text.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/episodes/halloween/Halloween.h"
#include "game/episodes/hanabi/Hanabi.h"
#include "game/room/MainScene.h"
#include "hosts/headless/NodeQuery.h"
#include "tools/content/FloodRecolouring.h"

namespace tools {

using ojson = nlohmann::ordered_json;

namespace {
bool receives(eng::Node* root, eng::Vec2 world, eng::Node* node) {
    for (eng::Node* n = eng::TouchDispatcher::findTarget(root, world); n; n = n->getParent())
        if (n == node) return true;
    return false;
}

std::string tapAt(eng::Vec2 at) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "tap-at %.1f %.1f", at.x, at.y);
    return buf;
}
}  // namespace

std::string tapCommand(eng::Node* node) {
    eng::Node* running = eng::Stage::instance().getRunningScene();
    const eng::Size s = node->getContentSize();
    const eng::Vec2 centre = node->convertToWorldSpace({s.width / 2, s.height / 2});
    eng::Vec2 at = centre;
    if (running && !receives(running, centre, node)) {
        // Something covers the centre: a point of the node that the touch reaches, if there is one (a
        // node covered whole is tapped at its centre all the same, as a player would).
        for (int i = 1; i < 8 && at.x == centre.x && at.y == centre.y; ++i)
            for (int j = 1; j < 8; ++j) {
                const eng::Vec2 p = node->convertToWorldSpace({s.width * i / 8, s.height * j / 8});
                if (receives(running, p, node)) {
                    at = p;
                    break;
                }
            }
    }
    if (at.x == centre.x && at.y == centre.y && running && !node->getName().empty() &&
        glim::driver::resolveNode(running, node->getName()) == node)
        return "tap " + node->getName();
    return tapAt(at);
}

namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

std::vector<std::string> strings(const ojson& s, const char* key) {
    std::vector<std::string> out;
    if (s.contains(key) && s[key].is_array())
        for (const auto& e : s[key]) out.push_back(e.is_string() ? e.get<std::string>() : std::string());
    return out;
}

bool accepts(const std::string& kind, eng::Node* n) {
    if (kind == "img") return dynamic_cast<eng::ImageView*>(n) || dynamic_cast<eng::Panel*>(n);
    if (kind == "imgbtn") return dynamic_cast<eng::ImageView*>(n) != nullptr;
    if (kind == "replace") return dynamic_cast<eng::Button*>(n) != nullptr;
    if (kind == "seq") return dynamic_cast<eng::Widget*>(n) != nullptr;
    return dynamic_cast<eng::Text*>(n) != nullptr;
}

}  // namespace

std::optional<std::vector<std::string>> playCodeLock(MainScene& scene, eng::Node* root) {
    eng::Node* panelNode = root ? root->findByName("code_panel") : nullptr;
    auto* panel = dynamic_cast<eng::Widget*>(panelNode);
    if (!panel || !panel->isVisibleInTree() || !panel->isTouchEnabled()) return std::nullopt;
    const ojson script = ojson::parse(panel->getCustomData(), nullptr, false);
    if (!script.is_object()) return std::nullopt;
    const std::vector<std::string> passwordList = strings(script, "password");
    const std::string password = passwordList.empty() ? std::string() : passwordList[0];
    const std::string kind = script.contains("pwdtype") && script["pwdtype"].is_string() ? script["pwdtype"].get<std::string>() : "num";
    if (password.empty()) return std::nullopt;

    std::vector<eng::Node*> inputs;  // by child index, null where a child is no input
    eng::Node* confirm = nullptr;
    for (eng::Node* c : panel->getChildren()) {
        if (c->getName() == "code_btn_confirm") {
            confirm = c;
            inputs.push_back(nullptr);
        } else {
            inputs.push_back(accepts(kind, c) ? c : nullptr);
        }
    }
    const std::string entered = scene.enteredCodeOf(panel);
    std::vector<std::string> taps;
    auto tapTimes = [&](eng::Node* n, int times) {
        for (int i = 0; i < times; ++i) taps.push_back(tapCommand(n));
    };

    if (kind == "seq") {
        for (char c : password) {
            const int k = c - '0';
            if (k < 0 || k >= static_cast<int>(inputs.size()) || !inputs[k]) return std::nullopt;
            tapTimes(inputs[k], 1);
            taps.push_back("wait 0.1");
        }
    } else if (kind == "replace") {
        std::string now = entered;
        if (now.size() != password.size()) return std::nullopt;
        for (std::size_t place = 0; place < password.size(); ++place) {
            if (now[place] == password[place]) continue;
            const std::size_t other = now.find(password[place], place + 1);
            const int a = hexValue(now[place]), b = hexValue(password[place]);
            if (other == std::string::npos || a < 0 || b < 0 || a >= static_cast<int>(inputs.size()) ||
                b >= static_cast<int>(inputs.size()) || !inputs[a] || !inputs[b])
                return std::nullopt;
            // the tile standing here (identity a) swaps with the tile that belongs here (identity b)
            tapTimes(inputs[a], 1);
            tapTimes(inputs[b], 1);
            taps.push_back("wait 0.6");
            std::swap(now[place], now[other]);
        }
    } else {
        if (entered.size() != password.size()) return std::nullopt;
        const std::vector<std::string> pictures = strings(script, "pwdImgs");
        const ojson counts = script.value("btnimagecount", ojson::array());
        for (std::size_t k = 0; k < password.size(); ++k) {
            if (k >= inputs.size() || !inputs[k]) return std::nullopt;
            int from, to, cycle;
            if (kind == "char") {
                from = entered[k] - 'A', to = password[k] - 'A', cycle = 26;
            } else if (kind == "img") {
                from = hexValue(entered[k]), to = hexValue(password[k]), cycle = static_cast<int>(pictures.size());
            } else if (kind == "imgbtn") {
                from = hexValue(entered[k]), to = hexValue(password[k]);
                cycle = counts.is_array() && k < counts.size() && counts[k].is_number_integer() ? counts[k].get<int>() : 0;
            } else {
                from = entered[k] - '0', to = password[k] - '0', cycle = 10;
            }
            if (from < 0 || to < 0 || (cycle > 0 && (from >= cycle || to >= cycle))) return std::nullopt;
            const int times = cycle > 0 ? ((to - from) % cycle + cycle) % cycle : to - from;
            if (times < 0) return std::nullopt;
            tapTimes(inputs[k], times);
        }
    }
    if (confirm) taps.push_back(tapCommand(confirm));
    if (taps.empty()) return std::nullopt;
    return taps;
}

namespace {

// The four-wheel click puzzle of the room engine: wheel w has states[w] states, tap area r turns two
// wheels one state on; solved when every wheel is at 0.
std::optional<std::vector<std::string>> playWheels(MainScene& scene, eng::Node* root, std::string&) {
    static const int states[4] = {1, 6, 8, 12};
    static const int links[4][2] = {{1, 2}, {1, 2}, {2, 3}, {1, 3}};
    const std::string code = scene.getTempPWD();
    if (code.size() != 4) return std::nullopt;
    auto encode = [](const std::array<int, 4>& s) { return ((s[1] * 8) + s[2]) * 12 + s[3]; };
    std::array<int, 4> start{};
    for (int w = 0; w < 4; ++w) {
        start[w] = hexValue(code[w]);
        if (start[w] < 0 || start[w] >= states[w]) return std::nullopt;
    }
    std::map<int, std::pair<int, int>> from;  // state -> (previous state, area)
    std::deque<std::array<int, 4>> queue{start};
    from[encode(start)] = {-1, -1};
    std::optional<std::array<int, 4>> goal;
    while (!queue.empty()) {
        auto s = queue.front();
        queue.pop_front();
        if (s[1] == 0 && s[2] == 0 && s[3] == 0) {
            goal = s;
            break;
        }
        for (int r = 0; r < 4; ++r) {
            auto t = s;
            for (int w : links[r]) t[w] = (t[w] + 1) % states[w];
            if (from.emplace(encode(t), std::pair{encode(s), r}).second) queue.push_back(t);
        }
    }
    if (!goal) return std::nullopt;
    std::vector<int> areas;
    for (int at = encode(*goal); from[at].first >= 0; at = from[at].first) areas.insert(areas.begin(), from[at].second);
    std::vector<std::string> taps;
    for (int r : areas) {
        eng::Node* area = root->findByName("click_round" + std::to_string(r));
        if (!area) return std::nullopt;
        taps.push_back(tapCommand(area));
    }
    taps.push_back("wait 0.6");  // the check runs when the last turn has ended
    return taps;
}

// The taps that take the run of a sequence lock (game/episodes/shared/TapRun) from `run` to `code`, each
// tap one of `digits` digits: a search over the runs the lock keeps, since a run survives while it occurs
// somewhere in the code and the tap that makes it occur nowhere clears it.
std::optional<std::vector<int>> tapRunTo(const std::string& code, const std::string& run, int digits) {
    std::map<std::string, std::pair<std::string, int>> from{{run, {"", -1}}};
    std::deque<std::string> queue{run};
    while (!queue.empty() && !from.count(code)) {
        const std::string at = queue.front();
        queue.pop_front();
        for (int d = 0; d < digits; ++d) {
            std::string next = at + static_cast<char>('0' + d);
            if (code.find(next) == std::string::npos) next.clear();
            if (from.emplace(next, std::pair{at, d}).second) queue.push_back(next);
        }
    }
    if (!from.count(code)) return std::nullopt;
    std::vector<int> taps;
    for (std::string at = code; from.at(at).second >= 0; at = from.at(at).first) taps.insert(taps.begin(), from.at(at).second);
    return taps;
}

// Sleepy2019's three-bell melody lock: bell 1 is an item that is put on the panel first (tapping the
// panel with it selected); then the bells are rung so that the run of notes becomes the melody. A run
// survives while it occurs somewhere in the melody and is cleared by the note that makes it occur nowhere.
std::optional<std::vector<std::string>> playBells(MainScene& scene, eng::Node* root, std::string&) {
    static const std::string melody = "0212001";
    eng::Node* panel = root->findByName("game_panel");
    if (!panel) return std::nullopt;
    eng::Node* bells[3];
    for (int i = 0; i < 3; ++i)
        if (!(bells[i] = panel->findByName("s02_p08_bell_" + std::to_string(i)))) return std::nullopt;
    std::vector<std::string> taps;
    if (!bells[1]->isVisible()) {
        if (scene.getUsingItemName() != "s04_p05_bell_i.png") return std::nullopt;  // the search selects it first
        taps.push_back(tapCommand(panel));
        taps.push_back("wait 0.6");  // bell 1 fades in
    }
    const auto notes = tapRunTo(melody, scene.getTempPWD(), 3);
    if (!notes) return std::nullopt;
    for (int b : *notes) {
        taps.push_back(tapCommand(bells[b]));
        taps.push_back("wait 0.8");  // a bell swings for 0.72 s and takes no tap meanwhile
    }
    return taps;
}

// Halloween's altar candles "s03_p05": the match, selected, touched to the candles' stand lights them one
// after another; the scene's final script runs once the match has gone out.
std::optional<std::vector<std::string>> playCandles(MainScene& scene, eng::Node* root, std::string&) {
    eng::Node* game = root->findByName("game_panel");
    auto* stand = dynamic_cast<eng::Widget*>(game ? game->findByName("use_s02_p03_match_i") : nullptr);
    if (!stand || !stand->isVisibleInTree() || !stand->isTouchEnabled()) return std::nullopt;
    if (scene.getUsingItemName() != "s02_p03_match_i.png") return std::nullopt;  // the search selects it first
    // A fade in, six hops of 0.5 s, a fade out and an afterglow: 4.1 s until the final script runs.
    return std::vector<std::string>{tapCommand(stand), "wait 4.5"};
}

// Halloween's balance lock "s02_p05_lock": the feather is laid on the right pan first (tapping it with the
// feather selected), then the pans are tapped so that the run of sides (left 0, right 1) becomes the code;
// the run follows the rule of every sequence lock.
std::optional<std::vector<std::string>> playBalance(MainScene& scene, eng::Node* root, std::string&) {
    eng::Node* game = root->findByName("game_panel");
    if (!game) return std::nullopt;
    eng::Widget* pans[2];
    for (int p = 0; p < 2; ++p)
        if (!(pans[p] = dynamic_cast<eng::Widget*>(game->findByName("balance_cheng" + std::to_string(p))))) return std::nullopt;
    eng::Node* feather = game->findByName("balance_yumao");
    // Pans that take no taps: the lock has opened (or is still swinging, which a settled state never is).
    if (!feather || !pans[0]->isTouchEnabled() || !pans[1]->isTouchEnabled()) return std::nullopt;
    std::vector<std::string> taps;
    std::string run = scene.getTempPWD();
    if (!feather->isVisible()) {
        if (scene.getUsingItemName() != "s00_p03_yumao_i.png") return std::nullopt;  // the search selects it first
        taps.push_back(tapCommand(pans[1]));
        taps.push_back("wait 0.6");  // the beam levels in 0.5 s and the pans take taps again
        run.clear();
    }
    const auto sides = tapRunTo(Halloween::kBalanceCode, run, 2);
    if (!sides) return std::nullopt;
    for (int p : *sides) {
        taps.push_back(tapCommand(pans[p]));
        taps.push_back("wait 1.1");  // the beam leans for 0.5 s and back for 0.5 s and takes no tap meanwhile
    }
    return taps;
}

// Halloween's skull shelf "s03_p07_game": six slots; a selected skull tapped onto the shelf takes the first
// empty slot, and once the three skulls stand there, a tap picks a skull up and the next one puts it down,
// swapping it with whatever that slot holds, until the row reads the solution. The tap's slot is the
// shelf's column under it, so each tap is at a slot's centre.
std::optional<std::vector<std::string>> playSkulls(MainScene& scene, eng::Node* root, std::string&) {
    auto* halloween = dynamic_cast<Halloween*>(&scene);
    auto* shelf = dynamic_cast<eng::Widget*>(root->findByName("game_panel"));
    if (!halloween || !shelf || !shelf->isTouchEnabled()) return std::nullopt;
    eng::Node* slots[6];
    for (int c = 0; c < 6; ++c)
        if (!(slots[c] = shelf->getChildByName("skull" + std::to_string(c)))) return std::nullopt;
    auto tapSlot = [&](int c) {
        const eng::Size s = slots[c]->getContentSize();
        return tapAt(slots[c]->convertToWorldSpace({s.width / 2, s.height / 2}));
    };
    const std::string goal = Halloween::kSkullSolution;
    std::string row = scene.getTempPWD();
    if (row.size() != goal.size()) return std::nullopt;
    std::vector<std::string> taps;
    const std::string item = scene.getUsingItemName();
    static const std::map<std::string, char> skulls = {
        {"s01_p03_skullA_i.png", '0'}, {"s01_p08_skullB_i.png", '1'}, {"s01_p07_skullC_i.png", '1'}};
    if (const auto placed = skulls.find(item); placed != skulls.end()) {
        const std::size_t empty = row.find('9');
        if (empty == std::string::npos) return std::nullopt;
        taps.push_back(tapSlot(0));  // anywhere on the shelf: the skull goes to the first empty slot
        row[empty] = placed->second;
        // More skulls to come: placing this one is the whole play for now.
        if (std::count(row.begin(), row.end(), '9') > std::count(goal.begin(), goal.end(), '9')) return taps;
    } else if (int held = halloween->getMoveGameIndex(); held >= 0) {
        taps.push_back(tapSlot(held));  // a skull in hand goes back where it came from
    }
    // The swaps that turn the row into the solution: a search over the rows (a pick-up needs a skull).
    if (std::count(row.begin(), row.end(), '9') != std::count(goal.begin(), goal.end(), '9')) return std::nullopt;
    std::map<std::string, std::pair<std::string, std::pair<int, int>>> from{{row, {"", {-1, -1}}}};
    std::deque<std::string> queue{row};
    while (!queue.empty() && !from.count(goal)) {
        const std::string at = queue.front();
        queue.pop_front();
        for (int a = 0; a < 6; ++a) {
            if (at[a] > '8') continue;
            for (int b = 0; b < 6; ++b) {
                std::string next = at;
                std::swap(next[a], next[b]);
                if (from.emplace(next, std::pair{at, std::pair{a, b}}).second) queue.push_back(next);
            }
        }
    }
    if (!from.count(goal)) return std::nullopt;
    std::vector<std::pair<int, int>> swaps;
    for (std::string at = goal; from.at(at).second.first >= 0; at = from.at(at).first) swaps.insert(swaps.begin(), from.at(at).second);
    for (const auto& [a, b] : swaps) {
        taps.push_back(tapSlot(a));
        taps.push_back(tapSlot(b));
    }
    if (taps.empty()) return std::nullopt;
    return taps;
}

// Positions the fish search may try before it gives up: the fresh board takes some 60 000.
constexpr std::size_t kFishPositions = 400000;

// Hanabi's fish game "s06_p03_game": a tap on a fish selects its group (the fish of its kind connected to
// it) for free, and a tap on a fish beside the selected group turns the group to that fish's kind for a
// move; every fish of the winning kind runs the board's script, and out of moves the board starts again.
// The play is the fewest such moves within the moves left, searched from the board as it stands (a tap on
// a fish of the group, then one on the fish beside it); a group already selected is let go first, by a
// tap on it, which costs nothing.
std::optional<std::vector<std::string>> playFish(MainScene& scene, eng::Node* root, std::string& note) {
    auto* hanabi = dynamic_cast<Hanabi*>(&scene);
    auto* board = dynamic_cast<eng::Widget*>(root->findByName("game_panel"));
    // A won board takes no more taps.
    if (!hanabi || !board || !board->isTouchEnabled()) return std::nullopt;
    std::vector<FishBlock*> fish;
    for (FishBlock* f : hanabi->getAllFish())
        if (f->getGamePanel() == board) fish.push_back(f);
    if (fish.empty()) return std::nullopt;
    std::vector<int> kinds;
    std::vector<std::vector<std::size_t>> neighbours(fish.size());
    for (std::size_t a = 0; a < fish.size(); ++a) {
        kinds.push_back(fish[a]->kind);
        for (std::size_t b = 0; b < fish.size(); ++b)
            if (a != b && Hanabi::fishTouch(fish[a], fish[b])) neighbours[a].push_back(b);
    }
    const int left = hanabi->getFishGameClickTime();
    // The solver opens the same fresh board in state after state: each board is searched once.
    struct Found {
        std::optional<std::vector<Recolouring>> moves;
        bool exhausted = false;
    };
    static std::map<std::vector<int>, Found> searched;
    std::vector<int> layout{left};  // the moves left, then each fish's cell and kind
    for (const FishBlock* f : fish)
        layout.insert(layout.end(), {static_cast<int>(f->getPos().x), static_cast<int>(f->getPos().y), f->kind});
    auto [it, fresh] = searched.try_emplace(layout);
    if (fresh) it->second.moves = recolourInto(kinds, neighbours, Hanabi::kFishWinningKind, left, kFishPositions, it->second.exhausted);
    const auto& [moves, exhausted] = it->second;
    if (!moves) {
        note = "the fish game " + scene.getS_UDName() + " " + root->getName() + ": " +
               (exhausted ? "no recolouring turns every fish into kind " + std::to_string(Hanabi::kFishWinningKind) +
                                " within the " + std::to_string(left) + " moves left"
                          : "the search for the recolouring gave up");
        return std::nullopt;
    }
    std::vector<std::string> taps;
    if (hanabi->getFishSelectedType() != -1)
        for (FishBlock* f : hanabi->getSelectedFish())
            if (f->getState()) {
                taps.push_back(tapCommand(f));
                break;
            }
    // Every fish of the winning kind already: selecting a group and letting it go checks for the win.
    if (moves->empty()) taps.insert(taps.end(), 2, tapCommand(fish.front()));
    for (const Recolouring& m : *moves) {
        taps.push_back(tapCommand(fish[m.group]));
        taps.push_back(tapCommand(fish[m.beside]));
    }
    return taps;
}

// Hanabi's sliding picture "s09_p01_game": blocks shuffled over the cells of a grid (the shuffle comes
// from the platform's random source); a block dragged near another's resting place swaps with it, the
// other moving into the cell the dragged one left, and letting go with every block home runs the board's
// script. The play puts the blocks home cell by cell, one drag each: a touch on the block, one move
// straight onto its cell's centre (so that no block is passed over on the way) and the touch lifted
// there. When every block is home already (a shuffle can start whole), a tap on a block is the letting
// go that runs the script; once it has run, the tap changes nothing.
std::optional<std::vector<std::string>> playPicture(MainScene&, eng::Node* root, std::string&) {
    auto* board = dynamic_cast<eng::Panel*>(root->findByName("game_panel"));
    if (!board) return std::nullopt;
    std::map<std::string, std::string> occupant;  // cell -> the block resting there
    std::map<std::string, eng::Vec2> centre;      // cell -> its centre in the world
    for (eng::Node* n : board->getChildren()) {
        auto* block = dynamic_cast<MiniGameBlock*>(n);
        if (!block || block->getGamePanel() != board) continue;
        occupant[block->getPlacedName()] = block->getBlockName();
        centre[block->getPlacedName()] = board->convertToWorldSpace(block->getOriginPos());
    }
    if (occupant.empty()) return std::nullopt;
    std::map<std::string, std::string> standsIn;  // block -> its cell
    for (const auto& [cell, block] : occupant) {
        if (!centre.count(block)) return std::nullopt;  // a block whose home is no cell of the board
        standsIn[block] = cell;
    }
    auto point = [](eng::Vec2 p) {
        char buf[64];
        std::snprintf(buf, sizeof buf, " %.1f %.1f", p.x, p.y);
        return std::string(buf);
    };
    std::vector<std::string> taps;
    for (const auto& [cell, at] : centre) {
        if (occupant[cell] == cell) continue;
        const std::string from = standsIn[cell], displaced = occupant[cell];
        taps.push_back("touch game_panel began" + point(centre[from]));
        taps.push_back("touch game_panel moved" + point(at));
        taps.push_back("touch game_panel ended" + point(at));
        occupant[from] = displaced;
        standsIn[displaced] = from;
        occupant[cell] = cell;
        standsIn[cell] = cell;
    }
    if (taps.empty()) taps.push_back(tapAt(centre.begin()->second));
    return taps;
}

// NewYear2019's turning figure "s03_p08": a tap turns it a quarter, and nothing is saved or read of its
// turn: there is nothing to solve, so there is no move to offer (and no note: the game has been played
// by its rules). Its close button takes the player out as in every close-up.
std::optional<std::vector<std::string>> playFigure(MainScene&, eng::Node*, std::string&) { return std::nullopt; }

struct MiniGamePlay {
    const char* episode;  // "" for the room engine's own mini-games
    const char* name;
    // The play from what the game shows; `note` says why there is none when the play had to give up.
    std::optional<std::vector<std::string>> (*play)(MainScene&, eng::Node*, std::string& note);
    std::set<std::string> takes;  // the items the mini-game's code looks for in the selection
};

const std::vector<MiniGamePlay>& plays() {
    static const std::vector<MiniGamePlay> table = {
        {"", "fun_board", &playWheels, {}},
        {"Sleepy2019", "s02_p08_lock", &playBells, {"s04_p05_bell_i.png"}},
        {"Halloween", "s03_p05", &playCandles, {"s02_p03_match_i.png"}},
        {"Halloween", "s02_p05_lock", &playBalance, {"s00_p03_yumao_i.png"}},
        {"Halloween", "s03_p07_game", &playSkulls, {"s01_p03_skullA_i.png", "s01_p08_skullB_i.png", "s01_p07_skullC_i.png"}},
        {"Hanabi", "s06_p03_game", &playFish, {}},
        {"Hanabi", "s09_p01_game", &playPicture, {}},
        {"NewYear2019", "s03_p08", &playFigure, {}},
    };
    return table;
}

bool applies(const MiniGamePlay& p, const std::string& episode, const std::string& name) {
    return name == p.name && (!*p.episode || episode == p.episode);
}

}  // namespace

bool hasMiniGamePlay(const std::string& episode, const std::string& name) {
    for (const MiniGamePlay& p : plays())
        if (applies(p, episode, name)) return true;
    return false;
}

std::set<std::string> miniGameItems(const std::string& episode, const std::string& name) {
    for (const MiniGamePlay& p : plays())
        if (applies(p, episode, name)) return p.takes;
    return {};
}

std::optional<std::vector<std::string>> playMiniGame(MainScene& scene, eng::Node* root, const std::string& name,
                                                     std::string& note) {
    for (const MiniGamePlay& p : plays())
        if (applies(p, scene.getS_UDName(), name)) return p.play(scene, root, note);
    note = "no solver knows the rules of the mini-game " + name + "; only its tappable nodes were tried";
    return std::nullopt;
}

}  // namespace tools
