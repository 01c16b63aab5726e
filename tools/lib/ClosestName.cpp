// ClosestName: edit distance over a list of candidates.
#include "tools/lib/ClosestName.h"

#include <algorithm>

namespace tools {

namespace {
// Suggests a name by computing the edit distance to each candidate and keeping the nearest. The
// distance table is held as a single row, overwritten for each character of `a`.
std::size_t editDistance(const std::string& a, const std::string& b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saves the old value before it is overwritten; it is the diagonal neighbour of the
            // next column.
            std::size_t up = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] == b[j - 1] ? 0 : 1)});
            diagonal = up;
        }
    }
    return row[b.size()];
}
}  // namespace

std::string closestName(const std::string& name, const std::vector<std::string>& candidates) {
    std::string best;
    // Starting at 3 with a strict comparison admits two edits at most, and the earliest candidate
    // wins a tie.
    std::size_t bestDistance = 3;
    for (const std::string& c : candidates) {
        std::size_t d = editDistance(name, c);
        if (d < bestDistance) {
            bestDistance = d;
            best = c;
        }
    }
    return best;
}

}  // namespace tools
