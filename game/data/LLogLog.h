// LLogLog: counts named events in a JSON object kept in the file "log.log" under the writable path: one
// member per event key, holding one number member per logged value with how often it was logged.
// {"level":{"3":2,"5":1}} says "level" was logged twice with 3 and once with 5.
//
// Contract:
//  - A new log starts from the object in the file, or {} when the file is missing or holds no JSON
//    object or array.
//  - Every change is written at once; a write replaces the whole file in one step, so the file always
//    holds the last complete log.
//  - Meant for the main thread.
#pragma once

#include <string>

#include "engine/base/Object.h"
#include "game/data/JSONNode.h"

class LLogLog {
public:
    LLogLog();
    ~LLogLog();
    LLogLog(const LLogLog&) = delete;
    LLogLog& operator=(const LLogLog&) = delete;

    // The log, loaded first if it is not set.
    JSONNode* log();
    // Counts one occurrence of the value under the key and writes the file; value 0 or an empty key
    // does nothing.
    void log(const std::string& key, int value);
    // Forgets every event and writes the file.
    void clear();
    // Writes the serialised log; nothing when no log is set.
    void writeToFile();

    JSONNode* getLogJson() const { return logJson_.get(); }
    // Retains the new log and releases the old one.
    void setLogJson(JSONNode* json) { logJson_ = json; }

    // Where the log lives.
    static std::string filePath();

private:
    void load();
    eng::Retained<JSONNode> logJson_;
};
