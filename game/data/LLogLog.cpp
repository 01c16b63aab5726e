// The event-count log and its file.
#include "game/data/LLogLog.h"

#include "engine/services/FileSystem.h"

// Counts events in a JSON tree held in memory and rewrites its file after each change.
// Construction loads the tree, so counting continues from the earlier run. log(key, value) finds
// or makes the event's object, pushes the new count into it and then has writeToFile() serialise
// the whole tree.
LLogLog::LLogLog() { load(); }

LLogLog::~LLogLog() = default;

std::string LLogLog::filePath() { return eng::FileSystem::instance().writablePath() + "/log.log"; }

void LLogLog::load() {
    auto file = eng::FileSystem::instance().readText(filePath());
    std::string text = file ? file.text : std::string();
    // The text is checked before parsing, so a failed read and a damaged file both start an empty
    // log.
    if (text.empty() || !JSONNode::isValidRoot(text)) text = "{}";
    setLogJson(JSONNode::parse(text));
}

JSONNode* LLogLog::log() {
    if (!logJson_) load();
    return logJson_.get();
}

void LLogLog::log(const std::string& key, int value) {
    if (value == 0 || key.empty()) return;
    JSONNode* root = log();
    const std::string t = std::to_string(value);
    JSONNode* event = root->objectForKey(key, false);
    if (!event) {
        event = JSONNode::node(JSONNode::JSON_OBJECT);
        event->setName(key);
        // The first log("level", 3) adds "level":{"3":1}.
        JSONNode* count = JSONNode::node(JSONNode::JSON_NUMBER)->_init(1);
        count->setName(t);
        event->push(count);
        root->push(event);
    } else {
        JSONNode* old = event->objectForKey(t, false);
        // A value not yet seen under this event counts from 0 and gets 1; an old count of 2
        // becomes 3.
        JSONNode* count = JSONNode::node(JSONNode::JSON_NUMBER)->_init((old ? old->as_int() : 0) + 1);
        count->setName(t);
        event->push(count);
    }
    writeToFile();
}

void LLogLog::clear() {
    log()->clear();
    writeToFile();
}

void LLogLog::writeToFile() {
    if (!logJson_) return;
    eng::FileSystem::instance().writeFile(filePath(), logJson_->str());
}
