// The data foundation against its peers, all in one run:
//  - first lookup of one key in a 300 KB localized-strings table shaped like an episode's (five languages,
//    several hundred keys each), against a full parse plus lookup in RapidJSON and nlohmann, and against
//    simdjson On-Demand, also interleaved with it for the ratio the goal is stated in;
//  - writing a progress tree of about 2,000 nodes, partly or wholly read, against RapidJSON's writer and
//    nlohmann's dump, and interleaved with RapidJSON's writer for the ratio the goal is stated in;
//  - steady-state getString on a table that is already parsed.
// Compare the _JSONNode rows with the peer rows of the same group.
#include <benchmark/benchmark.h>

#include <nlohmann/json.hpp>
#include <rapidjson/document.h>
#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>
#include <simdjson.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/platform/Language.h"
#include "game/data/JSONNode.h"
#include "game/data/LocalStringsManager.h"

namespace {

// ---- fixtures -------------------------------------------------------------------------------------

struct Rng {
    std::uint64_t s = 0x9E3779B97F4A7C15ull;
    std::uint32_t next() {
        s = s * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<std::uint32_t>(s >> 33);
    }
};

void appendUtf8(std::string& out, std::uint32_t cp) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
}

constexpr int kKeysPerLanguage = 600;

std::string keyName(int i) {
    static const char* kinds[] = {"dialog_", "hint_", "answer_", "tip_s", "info", "help_"};
    return kinds[i % 6] + std::to_string(i);
}

// An episode's text table: "0" English, "1" and "19" Chinese, "8" Korean, "9" Japanese; about 300 KB.
const std::string& localizedTable() {
    static const std::string table = [] {
        Rng rng;
        const char* languages[] = {"0", "1", "8", "9", "19"};
        static const char* words[] = {"the", "door", "is", "locked", "look", "under", "rug", "key", "a",
                                      "strange", "box", "light", "window", "drawer", "opens", "with"};
        std::string t = "{";
        for (int l = 0; l < 5; ++l) {
            if (l) t += ",";
            t += "\n  \"" + std::string(languages[l]) + "\": {";
            for (int i = 0; i < kKeysPerLanguage; ++i) {
                t += i ? ",\n    \"" : "\n    \"";
                t += keyName(i) + "\": \"";
                if (i % 7 == 0) t += "<color=#ffcc00>";
                if (l == 0) {
                    for (int w = 0; w < 15; ++w) t += std::string(w ? " " : "") + words[rng.next() % 16];
                } else {
                    const std::uint32_t base = l == 2 ? 0xAC00 : (l == 3 ? 0x3041 : 0x4E00);
                    for (int c = 0; c < 27; ++c) appendUtf8(t, base + rng.next() % 80);
                }
                if (i % 7 == 0) t += "</color>";
                if (i % 5 == 0) t += "\\n\\\"ok\\\"";
                t += "\"";
            }
            t += "\n  }";
        }
        t += "\n}\n";
        return t;
    }();
    return table;
}

const std::string kLookupKey = keyName(kKeysPerLanguage / 2);

// Progress as the room engine keeps it: node states per scene, trigger counts, the bag, requirements and
// the remaining hint and answer keys. About 2,000 nodes.
const std::string& progressText() {
    static const std::string text = [] {
        std::string t = "{\"storedSceneInfos\":{";
        for (int s = 0; s < 40; ++s) {
            if (s) t += ",";
            t += "\"s" + std::to_string(s) + "_p01\":{";
            for (int n = 0; n < 35; ++n) t += (n ? ",\"" : "\"") + std::string("node_") + std::to_string(n) + "\":" + (n % 3 ? "true" : "false");
            t += "}";
        }
        t += "},\"hadTriggers\":{";
        for (int i = 0; i < 150; ++i) t += (i ? ",\"" : "\"") + std::string("trigger_") + std::to_string(i) + "\":" + std::to_string(i % 4 + 1);
        t += "},\"bagItems\":[";
        for (int i = 0; i < 30; ++i) t += (i ? ",\"" : "\"") + std::string("item_") + std::to_string(i) + "_i.png\"";
        t += "],\"hadRequires\":[";
        for (int i = 0; i < 150; ++i) t += (i ? ",\"" : "\"") + std::string("req_") + std::to_string(i) + "\"";
        t += "],\"hintOrder\":[";
        for (int i = 0; i < 120; ++i) t += (i ? ",\"" : "\"") + std::string("hint_") + std::to_string(i) + "\"";
        t += "],\"answerOrder\":[";
        for (int i = 0; i < 120; ++i) t += (i ? ",\"" : "\"") + std::string("answer_") + std::to_string(i) + "\"";
        t += "]}";
        return t;
    }();
    return text;
}

// ---- first lookup in the localized-strings table ----------------------------------------------------

// A fresh table and its first lookup, as an episode's start does; the frame ends with it.
std::string firstLookup(LocalStringsManager* strings, const std::string& text) {
    eng::ReleasePool frame;
    strings->init(text);  // also frees the previous table
    return strings->getString(kLookupKey);
}

// The same key through simdjson On-Demand; a miss marks the run failed.
std::string simdjsonLookup(simdjson::ondemand::parser& parser, const simdjson::padded_string& padded,
                           benchmark::State& state) {
    auto doc = parser.iterate(padded);
    std::string_view v;
    if (doc["9"][kLookupKey].get_string().get(v)) state.SkipWithError("lookup failed");
    return std::string(v);
}

void BM_FirstLookup_JSONNode(benchmark::State& state) {
    const std::string& text = localizedTable();
    eng::Language::setCurrent(9);
    LocalStringsManager* strings = LocalStringsManager::getInstance();
    for (auto _ : state) {
        std::string s = firstLookup(strings, text);
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
    state.counters["table_KB"] = static_cast<double>(text.size()) / 1024.0;
    eng::Language::setCurrent(0);
}
BENCHMARK(BM_FirstLookup_JSONNode);

void BM_FirstLookup_RapidJSON(benchmark::State& state) {
    const std::string& text = localizedTable();
    for (auto _ : state) {
        rapidjson::Document d;
        d.Parse(text.data(), text.size());
        std::string s;
        auto lang = d.FindMember("9");
        if (lang != d.MemberEnd()) {
            auto v = lang->value.FindMember(kLookupKey.c_str());
            if (v != lang->value.MemberEnd()) s.assign(v->value.GetString(), v->value.GetStringLength());
        }
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FirstLookup_RapidJSON);

void BM_FirstLookup_Nlohmann(benchmark::State& state) {
    const std::string& text = localizedTable();
    for (auto _ : state) {
        const nlohmann::json j = nlohmann::json::parse(text);
        std::string s = j.at("9").at(kLookupKey).get<std::string>();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FirstLookup_Nlohmann);

// simdjson at its best: the padded copy is made once, outside the loop, and the parser is reused.
void BM_FirstLookup_SimdjsonOnDemand(benchmark::State& state) {
    const simdjson::padded_string padded(localizedTable());
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        std::string s = simdjsonLookup(parser, padded, state);
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * padded.size()));
}
BENCHMARK(BM_FirstLookup_SimdjsonOnDemand);

// The same with the padded copy of the text inside the loop, as JSONNode copies its text.
void BM_FirstLookup_SimdjsonOnDemandWithCopy(benchmark::State& state) {
    const std::string& text = localizedTable();
    simdjson::ondemand::parser parser;
    for (auto _ : state) {
        const simdjson::padded_string padded(text);
        std::string s = simdjsonLookup(parser, padded, state);
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_FirstLookup_SimdjsonOnDemandWithCopy);

// Both in turn, so that they see the same machine state: the 300 KB copies make these runs follow the
// memory traffic of whatever else the machine does, more than the gap being measured.
void BM_FirstLookup_PairedWithSimdjson(benchmark::State& state) {
    const std::string& text = localizedTable();
    eng::Language::setCurrent(9);
    LocalStringsManager* strings = LocalStringsManager::getInstance();
    simdjson::ondemand::parser parser;
    double ours = 0, peer = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        std::string a = firstLookup(strings, text);
        benchmark::DoNotOptimize(a);
        const auto t1 = std::chrono::steady_clock::now();
        {
            const simdjson::padded_string padded(text);
            std::string b = simdjsonLookup(parser, padded, state);
            benchmark::DoNotOptimize(b);
        }
        const auto t2 = std::chrono::steady_clock::now();
        ours += std::chrono::duration<double>(t1 - t0).count();
        peer += std::chrono::duration<double>(t2 - t1).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["ours_us"] = ours / n * 1e6;
    state.counters["peer_us"] = peer / n * 1e6;
    state.counters["ours_vs_peer"] = ours / peer;
    eng::Language::setCurrent(0);
}
BENCHMARK(BM_FirstLookup_PairedWithSimdjson);

// ---- writing a partly read progress tree ------------------------------------------------------------

// Reads what a session of play typically touches: a few scenes' node states and the trigger counts,
// and records one change in each.
JSONNode* partlyReadProgress() {
    JSONNode* doc = JSONNode::parse(progressText());
    JSONNode* scenes = doc->objectForKey("storedSceneInfos", false);
    for (int s = 0; s < 8; ++s) {
        JSONNode* scene = scenes->objectForKey("s" + std::to_string(s) + "_p01", false);
        JSONNode* flag = JSONNode::node(JSONNode::JSON_NUMBER)->_init(true);
        flag->setName("node_3");
        scene->push(flag);
    }
    JSONNode* triggers = doc->objectForKey("hadTriggers", false);
    JSONNode* count = JSONNode::node(JSONNode::JSON_NUMBER)->_init(triggers->objectForKey("trigger_7", false)->as_int() + 1);
    count->setName("trigger_7");
    triggers->push(count);
    doc->objectForKey("bagItems", false)->push(JSONNode::node(true, "item_new_i.png"));
    return doc;
}

void BM_Serialize_JSONNode(benchmark::State& state) {
    eng::ReleasePool pool;
    JSONNode* doc = partlyReadProgress();
    std::string first = doc->str();  // the first write also splits what the reads only marked
    for (auto _ : state) {
        std::string s = doc->str();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * first.size()));
}
BENCHMARK(BM_Serialize_JSONNode);

// The same progress with every node read, so the writer builds all of the text itself.
JSONNode* fullyReadProgress() { return JSONNode::parse(partlyReadProgress()->str())->copy(true); }

std::string rapidJsonText(const rapidjson::Document& d) {
    rapidjson::StringBuffer buf;
    rapidjson::Writer<rapidjson::StringBuffer> w(buf);
    d.Accept(w);
    return std::string(buf.GetString(), buf.GetSize());
}

void BM_Serialize_JSONNodeAllRead(benchmark::State& state) {
    eng::ReleasePool pool;
    JSONNode* doc = fullyReadProgress();
    std::string first = doc->str();
    for (auto _ : state) {
        std::string s = doc->str();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * first.size()));
}
BENCHMARK(BM_Serialize_JSONNodeAllRead);

void BM_Serialize_NlohmannDump(benchmark::State& state) {
    const nlohmann::json j = nlohmann::json::parse(progressText());
    const std::size_t size = j.dump().size();
    for (auto _ : state) {
        std::string s = j.dump();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_Serialize_NlohmannDump);

void BM_Serialize_RapidJSONWriter(benchmark::State& state) {
    rapidjson::Document d;
    d.Parse(progressText().data(), progressText().size());
    std::size_t size = 0;
    for (auto _ : state) {
        std::string s = rapidJsonText(d);
        size = s.size();
        benchmark::DoNotOptimize(s);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * size));
}
BENCHMARK(BM_Serialize_RapidJSONWriter);

// Both trees and the peer written in turn, so that all three see the same machine state (a busy machine
// moves separate runs by more than the gap being measured); the counters are the figures of the goal.
void BM_Serialize_PairedWithRapidJSON(benchmark::State& state) {
    eng::ReleasePool pool;
    JSONNode* part = partlyReadProgress();
    (void)part->str();  // the first write also splits what the reads only marked
    JSONNode* full = fullyReadProgress();
    rapidjson::Document d;
    d.Parse(progressText().data(), progressText().size());
    const std::function<std::string()> writers[] = {[part] { return part->str(); }, [full] { return full->str(); },
                                                    [&d] { return rapidJsonText(d); }};
    double spent[3] = {};
    for (auto _ : state) {
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            std::string s = writers[i]();
            benchmark::DoNotOptimize(s);
            spent[i] += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        }
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["part_us"] = spent[0] / n * 1e6;
    state.counters["full_us"] = spent[1] / n * 1e6;
    state.counters["peer_us"] = spent[2] / n * 1e6;
    state.counters["part_vs_peer"] = spent[0] / spent[2];
    state.counters["full_vs_peer"] = spent[1] / spent[2];
}
BENCHMARK(BM_Serialize_PairedWithRapidJSON);

// ---- steady-state lookups -------------------------------------------------------------------------

std::vector<std::string> lookupKeys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kKeysPerLanguage; i += 9) keys.push_back(keyName(i));  // spread over the table
    return keys;
}

void BM_GetString_JSONNode(benchmark::State& state) {
    eng::ReleasePool pool;
    eng::Language::setCurrent(9);
    LocalStringsManager* strings = LocalStringsManager::getInstance();
    strings->init(localizedTable());
    const std::vector<std::string> keys = lookupKeys();
    for (const std::string& k : keys) (void)strings->getString(k);  // every text read once
    std::size_t i = 0;
    for (auto _ : state) {
        std::string s = strings->getString(keys[i++ % keys.size()]);
        benchmark::DoNotOptimize(s);
    }
    eng::Language::setCurrent(0);
}
BENCHMARK(BM_GetString_JSONNode);

void BM_GetString_RapidJSON(benchmark::State& state) {
    rapidjson::Document d;
    d.Parse(localizedTable().data(), localizedTable().size());
    const std::vector<std::string> keys = lookupKeys();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string language = std::to_string(9);
        std::string s;
        auto lang = d.FindMember(language.c_str());
        if (lang != d.MemberEnd()) {
            auto v = lang->value.FindMember(keys[i++ % keys.size()].c_str());
            if (v != lang->value.MemberEnd()) s.assign(v->value.GetString(), v->value.GetStringLength());
        }
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_GetString_RapidJSON);

void BM_GetString_Nlohmann(benchmark::State& state) {
    const nlohmann::json j = nlohmann::json::parse(localizedTable());
    const std::vector<std::string> keys = lookupKeys();
    std::size_t i = 0;
    for (auto _ : state) {
        const std::string language = std::to_string(9);
        std::string s;
        auto lang = j.find(language);
        if (lang != j.end()) {
            auto v = lang->find(keys[i++ % keys.size()]);
            if (v != lang->end()) s = v->get<std::string>();
        }
        benchmark::DoNotOptimize(s);
    }
}
BENCHMARK(BM_GetString_Nlohmann);

}  // namespace
