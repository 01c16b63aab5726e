// ItemSelection: which item the player can have selected, and how to get there, as the item bar allows it:
// tapping an item of the bar selects it, unless the selected item combines with it (its first "combine"
// partner, when it has a product), which combines the two instead. No tap selects nothing again.
//
// The solver merges states that differ only in a selection the player can switch between without
// changing anything stored: two selections whose sets of reachable selections are equal can each be
// reached from the other, so every state reachable from one is reachable from the other.
//
// Contract:
//  - reachable(bag, s) holds s and every item of the bag that taps without a combination reach from s;
//    it is empty for no selection (which no tap brings back).
//  - path(bag, from, to) is the items to tap, in order, to get from one selection to the other without
//    combining two; nothing when there is no such way.
#pragma once

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace tools {

class ItemSelection {
public:
    // `itemSettings` is the episode's data/item_settings.json.
    explicit ItemSelection(const nlohmann::ordered_json& itemSettings);

    // The item that tapping `tapped` combines the selected one with, "" when none.
    const std::string& partnerOf(const std::string& selected) const;
    // True when tapping the selected item opens a close-up of its own (settings "pop"), not a preview.
    bool opensCloseUp(const std::string& item) const { return closeUps_.count(item) > 0; }

    std::set<std::string> reachable(const std::vector<std::string>& bag, const std::string& selected) const;
    std::optional<std::vector<std::string>> path(const std::vector<std::string>& bag, const std::string& from,
                                                 const std::string& to) const;

private:
    std::map<std::string, std::string> partners_;
    std::set<std::string> closeUps_;
};

}  // namespace tools
