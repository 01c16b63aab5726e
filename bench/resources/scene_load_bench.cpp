// Loading a room: a 300-node scene file built into a node tree, against parsing the same JSON alone with
// nlohmann in the same run. The goal is a cold load (read, parse, check, build) of at most twice the
// parse; with the per-file cache, later loads of the same room only build.
//
// BM_ParseOnly         nlohmann::json::parse of the text in memory (the peer)
// BM_DescribeOnly      our parse and check into a description, no nodes (where the cold cost goes)
// BM_LoadCold          SceneReader::load with the cache cleared each time: file read, parse, check, build
// BM_LoadCached        SceneReader::load of a cached file: build only
// BM_RatioInOneRun     both loads and the parse timed alternately; counters cold_vs_parse, cached_vs_parse
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/base/Object.h"
#include "engine/render/Picture.h"
#include "engine/resources/FrameCache.h"
#include "engine/resources/ResourcePictureSource.h"
#include "engine/resources/SceneDescription.h"
#include "engine/resources/SceneReader.h"
#include "engine/scene/Node.h"
#include "engine/services/FileSystem.h"

namespace {

// A room as the content build writes it: panels of clickable nodes with scripts, pictures from an atlas
// and from files, a few texts and buttons, and a timeline over some of the nodes.
std::string makeRoom(int* nodeCount) {
    std::string s = R"({"format":"glimmerhold-scene","version":1,"root":{"type":"Layer","name":"s03","size":[750,1334],"children":[)";
    int nodes = 1, id = 1;
    auto comma = [&](bool& first) {
        if (!first) s += ",";
        first = false;
    };
    bool first = true;
    comma(first);
    s += R"({"type":"ImageView","name":"scene_bg","picture":"img/bg/room.png","position":[375,667],"z":-1})";
    ++nodes;
    for (int p = 0; p < 2; ++p) {
        comma(first);
        s += R"({"type":"Panel","name":"click_panel)" + std::string(p ? "2" : "") + R"(","size":[750,1334],"children":[)";
        ++nodes;
        bool inner = true;
        for (int i = 0; i < 110; ++i) {
            comma(inner);
            const std::string n = std::to_string(p * 1000 + i);
            if (i % 3 == 0) {
                s += R"({"type":"Panel","name":"s03_hot_)" + n + R"(","size":[120,90],"position":[)" + std::to_string(i * 6) +
                     R"(,)" + std::to_string(200 + i * 9) + R"(],"touchEnabled":true,"backgroundOpacity":0,)" +
                     R"("customData":"{\"required\":[\"key_)" + n + R"(_i.png\"],\"anim\":[\"open_)" + n +
                     R"(\"],\"hideInScene\":[\"s03_hot_)" + n + R"(\"],\"item\":[\"coin_)" + n + R"(_i.png\"],\"tip\":\"info_)" + n + R"(\"}"})";
            } else if (i % 3 == 1) {
                s += R"({"type":"ImageView","name":"s03_obj_)" + n + R"(","picture":"item_)" + std::to_string(i % 8) +
                     R"(_i.png","position":[)" + std::to_string(40 + i * 5) + R"(,)" + std::to_string(300 + i * 7) +
                     R"(],"visible":)" + (i % 2 ? "true" : "false") + R"(,"timelineId":)" + std::to_string(id++) + "}";
            } else {
                s += R"({"type":"Sprite","name":"s03_deco_)" + n + R"(","picture":{"frame":"item_)" + std::to_string(i % 8) +
                     R"(_i.png"},"position":[)" + std::to_string(60 + i * 4) + R"(,)" + std::to_string(100 + i * 11) +
                     R"(],"rotation":)" + std::to_string(i % 30) + R"(,"scale":0.8})";
            }
            ++nodes;
        }
        s += "]}";
    }
    for (int i = 0; i < 10; ++i) {
        comma(first);
        s += R"({"type":"Button","name":"btn_)" + std::to_string(i) +
             R"(","normal":"img/ui/btn.png","pressed":"img/ui/btn_down.png","position":[)" + std::to_string(60 + i * 60) +
             R"(,60],"customData":"{\"closeroot\":true}"})";
        ++nodes;
    }
    for (int i = 0; i < 12; ++i) {
        comma(first);
        s += R"({"type":"Text","name":"txt_)" + std::to_string(i) + R"(","text":"Drawer )" + std::to_string(i) +
             R"(","fontSize":28,"textColor":[40,30,20],"position":[375,)" + std::to_string(1000 + i * 20) + "]}";
        ++nodes;
    }
    for (int i = 0; i < 65; ++i) {
        comma(first);
        s += R"({"type":"Node","name":"anchor_)" + std::to_string(i) + R"(","position":[)" + std::to_string(i * 10) + ",5]}";
        ++nodes;
    }
    s += R"(]},"timeline":{"duration":60,"animations":[)";
    for (int i = 0; i < 20; ++i)
        s += std::string(i ? "," : "") + R"({"name":"open_)" + std::to_string(i * 3) + R"(","start":0,"end":60})";
    s += R"(],"tracks":[)";
    for (int i = 1; i < id; i += 3)
        s += std::string(i > 1 ? "," : "") + R"({"timelineId":)" + std::to_string(i) +
             R"(,"property":"position","keys":[{"frame":0,"value":[0,0],"ease":"out"},{"frame":60,"value":[30,40]}]})";
    s += R"(],"events":[{"frame":30,"name":"half"}]}})";
    *nodeCount = nodes;
    return s;
}

struct Room {
    std::filesystem::path dir;
    eng::FileSystem fs;
    eng::FrameCache frames{fs};
    eng::ResourcePictureSource pictures{frames, fs};
    eng::SceneReader reader{fs};
    std::string text;
    int nodes = 0;

    Room() {
        dir = std::filesystem::temp_directory_path() / "glim-scene-bench";
        std::filesystem::create_directories(dir / "img/bg");
        std::filesystem::create_directories(dir / "img/ui");
        text = makeRoom(&nodes);
        std::ofstream(dir / "s03.csb", std::ios::binary) << text;
        std::string atlas = R"({"format":"glimmerhold-atlas","version":1,"picture":"Pic01.png","size":[256,32],"frames":{)";
        for (int i = 0; i < 8; ++i)
            atlas += std::string(i ? "," : "") + R"("item_)" + std::to_string(i) + R"(_i.png":{"rect":[)" +
                     std::to_string(i * 32) + R"(,0,32,32],"rotated":false,"offset":[0,0],"sourceSize":[32,32]})";
        atlas += "}}";
        std::ofstream(dir / "Pic01.plist", std::ios::binary) << atlas;
        eng::savePng(eng::Picture(256, 32, eng::Color(200, 10, 10)), (dir / "Pic01.png").string());
        eng::savePng(eng::Picture(750, 1334, eng::Color(20, 20, 80)), (dir / "img/bg/room.png").string());
        eng::savePng(eng::Picture(80, 40, eng::Color(20, 200, 80)), (dir / "img/ui/btn.png").string());
        eng::savePng(eng::Picture(80, 40, eng::Color(20, 100, 40)), (dir / "img/ui/btn_down.png").string());
        fs.setResourceRoot(dir.string());
        frames.addFramesFromFile("Pic01.plist");
        eng::setPictureSource(&pictures);
        // Warm what the first load would pay once per process: the font, decoded pictures.
        eng::ReleasePool pool;
        if (!reader.load("s03.csb")) std::fprintf(stderr, "%s\n", reader.lastError().describe().c_str());
    }
};

Room& room() {
    static Room* r = new Room();
    return *r;
}

void BM_ParseOnly(benchmark::State& state) {
    Room& r = room();
    for (auto _ : state) {
        nlohmann::json j = nlohmann::json::parse(r.text);
        benchmark::DoNotOptimize(j);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * r.text.size()));
    state.counters["nodes"] = r.nodes;
}

void BM_DescribeOnly(benchmark::State& state) {
    Room& r = room();
    for (auto _ : state) {
        auto d = eng::parseSceneDescription(r.text, "s03.csb", nullptr);
        benchmark::DoNotOptimize(d);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * r.text.size()));
}

void BM_LoadCold(benchmark::State& state) {
    Room& r = room();
    eng::ReleasePool pool;
    for (auto _ : state) {
        r.reader.clearCache();
        eng::Node* root = r.reader.load("s03.csb");
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        pool.drain();  // dropping the tree is not part of loading it
        state.ResumeTiming();
    }
}

void BM_LoadCached(benchmark::State& state) {
    Room& r = room();
    eng::ReleasePool pool;
    r.reader.load("s03.csb");
    for (auto _ : state) {
        eng::Node* root = r.reader.load("s03.csb");
        benchmark::DoNotOptimize(root);
        state.PauseTiming();
        pool.drain();
        state.ResumeTiming();
    }
}

// Both loads and the peer, interleaved so that they see the same machine state; the counters are the
// figures the goal is stated in.
void BM_RatioInOneRun(benchmark::State& state) {
    using Clock = std::chrono::steady_clock;
    Room& r = room();
    eng::ReleasePool pool;
    double parse = 0, cold = 0, cached = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        nlohmann::json j = nlohmann::json::parse(r.text);
        benchmark::DoNotOptimize(j);
        auto t1 = Clock::now();
        r.reader.clearCache();
        benchmark::DoNotOptimize(r.reader.load("s03.csb"));
        auto t2 = Clock::now();
        benchmark::DoNotOptimize(r.reader.load("s03.csb"));
        auto t3 = Clock::now();
        pool.drain();
        parse += std::chrono::duration<double>(t1 - t0).count();
        cold += std::chrono::duration<double>(t2 - t1).count();
        cached += std::chrono::duration<double>(t3 - t2).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["parse_us"] = parse / n * 1e6;
    state.counters["cold_us"] = cold / n * 1e6;
    state.counters["cached_us"] = cached / n * 1e6;
    state.counters["cold_vs_parse"] = cold / parse;
    state.counters["cached_vs_parse"] = cached / parse;
}

BENCHMARK(BM_ParseOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DescribeOnly)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCold)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LoadCached)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RatioInOneRun)->Unit(benchmark::kMicrosecond);

}  // namespace
