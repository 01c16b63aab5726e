// FloodRecolouring: iterative deepening over the recolouring moves, with a lower bound and a table of
// the positions already searched to each depth.
#include "tools/content/FloodRecolouring.h"

#include <algorithm>
#include <string>
#include <unordered_map>

namespace tools {

namespace {

class Search {
public:
    Search(const std::vector<std::vector<std::size_t>>& neighbours, int goal, std::size_t budget)
        : neighbours_(neighbours), goal_(goal), budget_(budget) {}

    // True when `kinds` reaches the goal within `depth` moves; the moves in `path`.
    bool solve(const std::vector<int>& kinds, int depth, std::vector<Recolouring>& path) {
        if (++positions_ > budget_) {
            gaveUp_ = true;
            return false;
        }
        const Groups g = groups(kinds);
        const int bound = lowerBound(kinds, g);
        if (bound == 0) return true;
        if (bound > depth) return false;
        // A position searched to this depth or deeper before holds no way to the goal within it.
        auto [seen, fresh] = searched_.try_emplace(
            std::string(reinterpret_cast<const char*>(kinds.data()), kinds.size() * sizeof(int)), depth);
        if (!fresh) {
            if (seen->second >= depth) return false;
            seen->second = depth;
        }
        for (std::size_t group = 0; group < g.count; ++group) {
            std::vector<int> taken;  // the kinds this group was turned to already
            for (std::size_t cell = 0; cell < kinds.size(); ++cell) {
                if (g.of[cell] != group) continue;
                for (std::size_t beside : neighbours_[cell]) {
                    if (g.of[beside] == group || std::find(taken.begin(), taken.end(), kinds[beside]) != taken.end()) continue;
                    taken.push_back(kinds[beside]);
                    std::vector<int> next = kinds;
                    for (std::size_t c = 0; c < kinds.size(); ++c)
                        if (g.of[c] == group) next[c] = kinds[beside];
                    path.push_back({g.first[group], beside});
                    if (solve(next, depth - 1, path)) return true;
                    path.pop_back();
                    if (gaveUp_) return false;
                }
            }
        }
        return false;
    }

    bool gaveUp() const { return gaveUp_; }

private:
    struct Groups {
        std::vector<std::size_t> of;     // the group of each cell
        std::vector<std::size_t> first;  // a cell of each group
        std::size_t count = 0;
    };

    Groups groups(const std::vector<int>& kinds) const {
        constexpr std::size_t none = static_cast<std::size_t>(-1);
        Groups g;
        g.of.assign(kinds.size(), none);
        for (std::size_t start = 0; start < kinds.size(); ++start) {
            if (g.of[start] != none) continue;
            std::vector<std::size_t> stack{start};
            g.of[start] = g.count;
            g.first.push_back(start);
            while (!stack.empty()) {
                const std::size_t at = stack.back();
                stack.pop_back();
                for (std::size_t n : neighbours_[at])
                    if (g.of[n] == none && kinds[n] == kinds[at]) {
                        g.of[n] = g.count;
                        stack.push_back(n);
                    }
            }
            ++g.count;
        }
        return g;
    }

    // At least this many moves are left: one for each kind other than the goal still on the board, and
    // half the longest of the shortest ways between two groups.
    int lowerBound(const std::vector<int>& kinds, const Groups& g) const {
        std::vector<int> others;
        for (int k : kinds)
            if (k != goal_ && std::find(others.begin(), others.end(), k) == others.end()) others.push_back(k);
        std::vector<std::vector<std::size_t>> touching(g.count);
        for (std::size_t cell = 0; cell < kinds.size(); ++cell)
            for (std::size_t n : neighbours_[cell]) {
                std::vector<std::size_t>& t = touching[g.of[cell]];
                if (g.of[n] != g.of[cell] && std::find(t.begin(), t.end(), g.of[n]) == t.end()) t.push_back(g.of[n]);
            }
        int longest = 0;
        for (std::size_t from = 0; from < g.count; ++from) {
            std::vector<int> distance(g.count, -1);
            std::vector<std::size_t> queue{from};
            distance[from] = 0;
            for (std::size_t i = 0; i < queue.size(); ++i) {
                longest = std::max(longest, distance[queue[i]]);
                for (std::size_t n : touching[queue[i]])
                    if (distance[n] < 0) {
                        distance[n] = distance[queue[i]] + 1;
                        queue.push_back(n);
                    }
            }
        }
        return std::max(static_cast<int>(others.size()), (longest + 1) / 2);
    }

    const std::vector<std::vector<std::size_t>>& neighbours_;
    const int goal_;
    const std::size_t budget_;
    std::size_t positions_ = 0;
    bool gaveUp_ = false;
    std::unordered_map<std::string, int> searched_;  // the bytes of a position's kinds
};

}  // namespace

std::optional<std::vector<Recolouring>> recolourInto(const std::vector<int>& kinds, const std::vector<std::vector<std::size_t>>& neighbours,
                                                     int goal, int maxMoves, std::size_t budget, bool& exhausted) {
    exhausted = false;
    Search search(neighbours, goal, budget);
    // Deepening one move at a time finds the fewest; the table carries over, as a position that had no
    // way within d moves is searched again only for more.
    for (int depth = 0; depth <= maxMoves; ++depth) {
        std::vector<Recolouring> path;
        if (search.solve(kinds, depth, path)) return path;
        if (search.gaveUp()) return std::nullopt;
    }
    exhausted = true;
    return std::nullopt;
}

}  // namespace tools
