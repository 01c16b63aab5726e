// Room-engine benchmarks: one scripted tap end to end (with its store writes), and a cold start of the
// game to its first interactive room.
//
// The tap: a clickable node whose script hides two nodes, gives an item and raises a trigger, delivered
// as a real touch through hit testing. Measured with an in-memory store (no durable flush) and with the
// SQLite store on disk, which flushes after every write as the game does.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "engine/resources/FrameCache.h"
#include "engine/resources/ResourcePictureSource.h"
#include "engine/resources/SceneReader.h"
#include "engine/scene/Stage.h"
#include "engine/services/AudioEngine.h"
#include "engine/services/FileSystem.h"
#include "engine/services/KeyValueStore.h"
#include "engine/services/RecordingAudioEngine.h"
#include "engine/ui/TouchDispatcher.h"
#include "game/room/MainScene.h"

extern char** environ;

namespace fs = std::filesystem;

namespace {

const char* kRoom = R"({"format":"glimmerhold-scene","version":1,"root":{"type":"Layer","name":"bench_room","size":[750,1334],
"children":[{"type":"Panel","name":"a","size":[10,10],"position":[10,10]},{"type":"Panel","name":"b","size":[10,10],"position":[30,10]},
{"type":"Panel","name":"click_panel","size":[750,1334],"children":[
{"type":"Panel","name":"target","size":[200,200],"position":[275,500],
"customData":"{\"hide\":[\"a\",\"b\"],\"item\":[\"key_i.png\"],\"trigger\":[\"t\"],\"triggervalue\":[1000000]}"}]}]}})";

class BenchEpisode : public MainScene {
public:
    void setupStaticVars() override {
        setS_UDName("Bench");
        setS_DefaultScene("bench_room");
        setS_ItemSettings(R"({"key_i.png":{"getshowpreview":true}})");
        setS_HintOrders("[]");
        setS_AnswerOrders("[]");
        setS_HaPics("{}");
        setS_LocalStrings(R"({"0":{"info1":"hi"}})");
    }
};

struct RoomWorld {
    fs::path dir = fs::temp_directory_path() / ("glim-room-bench-" + std::to_string(getpid()));
    eng::ReleasePool pool;

    explicit RoomWorld(bool durable) {
        fs::create_directories(dir);
        std::ofstream(dir / "bench_room.csb") << kRoom;
        auto& files = eng::FileSystem::instance();
        files.setResourceRoot(GLIM_BINARY_DIR);
        files.setSearchPaths({dir.string(), "lobby"});
        eng::SceneReader::instance().clearCache();
        eng::installResourcePictureSource();
        eng::FrameCache::instance().addFramesFromFile("Pic01.plist");
        eng::KeyValueStore::setActive(durable ? std::make_shared<eng::KeyValueStore>((dir / "store.sqlite").string())
                                              : std::make_shared<eng::KeyValueStore>());
        // The first-run dialogue would take the first tap.
        eng::KeyValueStore::active()->setBool("BenchkNewBieTag", false);
        eng::AudioEngine::setActive(std::make_shared<eng::RecordingAudioEngine>(&files));
        auto& display = eng::Stage::instance().display();
        display.setFrameSize({750, 1334});
        display.setDesignResolution({750, 1334}, eng::ResolutionPolicy::ShowAll);
        display.setFrameInterval(1 / 30.0f);
        eng::Stage::instance().runWithScene(MainScene::wrapInScene(new BenchEpisode()));
        eng::Stage::instance().stepFrame(1 / 30.0f);
    }
    ~RoomWorld() {
        eng::Stage::instance().reset();
        eng::KeyValueStore::setActive(nullptr);
        eng::AudioEngine::setActive(nullptr);
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    void tap(eng::Vec2 p) {
        auto& touches = eng::TouchDispatcher::shared();
        touches.dispatchWorld(1, p, eng::TouchPhase::Began);
        touches.dispatchWorld(1, p, eng::TouchPhase::Ended);
    }
};

void runTap(benchmark::State& state, bool durable) {
    RoomWorld world(durable);
    const eng::Vec2 target(375, 600);
    for (auto _ : state) {
        world.tap(target);
        state.PauseTiming();
        eng::Stage::instance().stepFrame(1 / 30.0f);  // the frame drains the pool; not part of the tap
        state.ResumeTiming();
    }
    state.counters["taps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

void BM_TapScript_InMemoryStore(benchmark::State& state) { runTap(state, false); }
void BM_TapScript_DurableStore(benchmark::State& state) { runTap(state, true); }
BENCHMARK(BM_TapScript_InMemoryStore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);
BENCHMARK(BM_TapScript_DurableStore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// Process start to the frame where a tap on the first room would run a script: the driver starts on the
// Testbed start screen, taps play, and the `state` answer comes after the frame that built the room.
void BM_ColdStartToInteractiveRoom(benchmark::State& state) {
    const fs::path script = fs::temp_directory_path() / ("glim-cold-" + std::to_string(getpid()) + ".txt");
    std::ofstream(script) << "kv-set TestbedkNewBieTag bool false\ntap Button_1\nstate\nquit\n";
    for (auto _ : state) {
        std::string exe = GLIM_HOST_EXE;
        std::string scriptArg = script.string();
        char* argv[] = {exe.data(), const_cast<char*>("--headless"), const_cast<char*>("--episode"),
                        const_cast<char*>("Testbed"), const_cast<char*>("--script"), scriptArg.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
        pid_t pid = 0;
        if (posix_spawn(&pid, exe.c_str(), &actions, nullptr, argv, environ) != 0) {
            state.SkipWithError("cannot start the game executable");
            break;
        }
        int status = 0;
        waitpid(pid, &status, 0);
        posix_spawn_file_actions_destroy(&actions);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError("the game executable failed");
            break;
        }
    }
    fs::remove(script);
}
BENCHMARK(BM_ColdStartToInteractiveRoom)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(3)->ReportAggregatesOnly(true);

}  // namespace
