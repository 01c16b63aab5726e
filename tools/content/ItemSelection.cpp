// ItemSelection: the selections the item bar reaches, read from the item settings as the game reads them.
#include "tools/content/ItemSelection.h"

#include <deque>

namespace tools {

// Settings that are no object leave both tables empty, so no pair combines and a tap on another
// item just selects it.
ItemSelection::ItemSelection(const nlohmann::ordered_json& itemSettings) {
    if (!itemSettings.is_object()) return;
    for (const auto& [item, settings] : itemSettings.items()) {
        if (!settings.is_object()) continue;
        // As the game combines: only the first partner counts, and only with a product named.
        const auto combine = settings.find("combine");
        // A first partner that is not text is stored as "", the same answer partnerOf gives for an
        // item without a partner.
        if (settings.contains("combineItem") && combine != settings.end() && combine->is_array() && !combine->empty())
            partners_[item] = combine->front().is_string() ? combine->front().get<std::string>() : std::string();
        const auto pop = settings.find("pop");
        if (pop != settings.end() && pop->is_array() && !pop->empty()) closeUps_.insert(item);
    }
}

const std::string& ItemSelection::partnerOf(const std::string& selected) const {
    // The result is a reference, so the empty answer has to outlive the call.
    static const std::string none;
    const auto it = partners_.find(selected);
    return it == partners_.end() ? none : it->second;
}

std::optional<std::vector<std::string>> ItemSelection::path(const std::vector<std::string>& bag, const std::string& from,
                                                            const std::string& to) const {
    if (from == to) return std::vector<std::string>{};
    // A breadth-first search, so the way found has the fewest taps; cameFrom doubles as the
    // visited set. With a, b and c in the bag, where a combines with b and c with nothing, the way
    // from a to b is c, b.
    std::map<std::string, std::string> cameFrom{{from, ""}};
    std::deque<std::string> queue{from};
    while (!queue.empty() && !cameFrom.count(to)) {
        const std::string at = queue.front();
        queue.pop_front();
        for (const std::string& next : bag)
            if (next != at && (at.empty() || partnerOf(at) != next) && cameFrom.emplace(next, at).second) queue.push_back(next);
    }
    // New selections come from the bag alone, so a target outside it ends here.
    if (!cameFrom.count(to)) return std::nullopt;
    std::vector<std::string> taps;
    for (std::string at = to; at != from; at = cameFrom.at(at)) taps.insert(taps.begin(), at);
    return taps;
}

std::set<std::string> ItemSelection::reachable(const std::vector<std::string>& bag, const std::string& selected) const {
    std::set<std::string> out;
    if (selected.empty()) return out;
    std::deque<std::string> queue{selected};
    // The selected item counts as reached without a tap, even when the bag does not list it.
    out.insert(selected);
    while (!queue.empty()) {
        const std::string at = queue.front();
        queue.pop_front();
        for (const std::string& next : bag)
            if (next != at && partnerOf(at) != next && out.insert(next).second) queue.push_back(next);
    }
    return out;
}

}  // namespace tools
