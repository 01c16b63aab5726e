// LocalStringsManager: the text for a key in the player's language, from the running episode's table.
//
// Contract:
//  - One process-wide instance, made by the first getInstance() and never destroyed. Main thread only.
//  - The table is a JSON object whose members are language numbers in decimal ("0", "1", "8", "9",
//    "19", ...), each an object of text keys to strings. init() replaces it; before any init() it is the
//    empty object. The manager holds one reference to the current table.
//  - getString() asks the platform for the language on every call (a change shows with the next text),
//    uses member "0" when the table has no member for that language, and answers the empty string when
//    the key is missing there: there is no per-key fallback to English.
//  - The table is parsed lazily: the first lookup splits the outer object, a language's object is split
//    when it is first searched.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/Object.h"
#include "game/data/JSONNode.h"

class LocalStringsManager {
public:
    static LocalStringsManager* getInstance();

    // Makes the text the table (parsed on first lookup). An empty or unparsable text gives a table in
    // which every lookup answers the empty string.
    void init(std::string_view text);
    // The text for the key in the current language, or the empty string.
    std::string getString(std::string_view key);

private:
    LocalStringsManager();
    eng::Retained<JSONNode> table_;
};
