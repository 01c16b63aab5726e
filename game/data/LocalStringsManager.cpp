// The localized-strings lookup of the running episode.
#include "game/data/LocalStringsManager.h"

#include <string>

#include "engine/platform/Language.h"

// Finds a text in two steps: the object for the current language number, then the key inside it.
// init() swaps in the table that getString() searches. The constructor sets an empty object first,
// so a lookup before init() has a table to search.
LocalStringsManager* LocalStringsManager::getInstance() {
    static LocalStringsManager* instance = new LocalStringsManager();  // never destroyed, on purpose
    return instance;
}

LocalStringsManager::LocalStringsManager() : table_(JSONNode::node(JSONNode::JSON_OBJECT)) {}

void LocalStringsManager::init(std::string_view text) { table_ = JSONNode::parse(text); }

std::string LocalStringsManager::getString(std::string_view key) {
    const std::string language = std::to_string(eng::Language::current());
    JSONNode* strings = table_->objectForKey(language, false);
    // With members "0" and "8", language 9 reads "0", while language 8 stays with "8" even for a
    // key it lacks.
    if (!strings) strings = table_->objectForKey("0", false);
    if (!strings) return std::string();
    JSONNode* text = strings->objectForKey(key, false);
    return text ? text->as_string() : std::string();
}
