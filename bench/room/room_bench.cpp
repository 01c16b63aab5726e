// Room-engine benchmarks: one scripted tap end to end (with its store writes), and a cold start of the
// game to its first interactive room.
//
// The tap: a clickable node whose script hides two nodes, gives an item and raises a trigger, delivered
// as a real touch through hit testing. Measured with an in-memory store (no durable flush) and with the
// SQLite store on disk, which flushes after every write as the game does; the syncs a tap causes are
// counted. Between taps (untimed) the item goes back out of the bag, so every tap saves the same bag.
// A checkpoint now and then (every thousand journal pages or so) is part of the figure, as in play.
//
// The cold start is timed next to the bare process it cannot beat (SDL started, a software renderer of
// the same frame made), in the same run: the ratio is the figure to read.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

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
#include "bench/room/SyncCount.h"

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
    BenchEpisode* episode = new BenchEpisode();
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
        eng::Stage::instance().runWithScene(MainScene::wrapInScene(episode));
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
    std::uint64_t syncs = 0;
    for (auto _ : state) {
        const std::uint64_t before = bench_sync::count().load();
        world.tap(target);
        syncs += bench_sync::count().load() - before;
        state.PauseTiming();
        JSONNode* bag = world.episode->getBagItems();
        if (!bag || bag->size() != 1) {
            state.SkipWithError("the tap did not put exactly the one item into the bag");
            break;
        }
        {
            // The reset is an action of its own, as every change in play is: outside one, the store would
            // flush with a checkpoint, and the next tap would pay for restarting the journal.
            eng::KeyValueStore::Transaction action(*eng::KeyValueStore::active());
            world.episode->deleteItem("key_i.png");
        }
        eng::Stage::instance().stepFrame(1 / 30.0f);  // the frame drains the pool; not part of the tap
        state.ResumeTiming();
    }
    state.counters["taps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["syncs_per_tap"] = state.iterations() ? static_cast<double>(syncs) / static_cast<double>(state.iterations()) : 0.0;
}

void BM_TapScript_InMemoryStore(benchmark::State& state) { runTap(state, false); }
void BM_TapScript_DurableStore(benchmark::State& state) { runTap(state, true); }
BENCHMARK(BM_TapScript_InMemoryStore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();
BENCHMARK(BM_TapScript_DurableStore)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

// Runs the program to its end with standard output discarded; false (with the reason) when it cannot be
// started or does not exit cleanly.
bool runToEnd(std::vector<std::string> args, benchmark::State& state) {
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int rc = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        state.SkipWithError(("cannot start " + args[0]).c_str());
        return false;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        state.SkipWithError((args[0] + " failed").c_str());
        return false;
    }
    return true;
}

// Process start to the frame where a tap on the first room would run a script: the driver starts on the
// Testbed start screen, taps play, and the `state` answer comes after the frame that built the room.
void BM_ColdStartToInteractiveRoom(benchmark::State& state) {
    const fs::path script = fs::temp_directory_path() / ("glim-cold-" + std::to_string(getpid()) + ".txt");
    std::ofstream(script) << "kv-set TestbedkNewBieTag bool false\ntap Button_1\nstate\nquit\n";
    for (auto _ : state)
        if (!runToEnd({GLIM_HOST_EXE, "--headless", "--episode", "Testbed", "--script", script.string()}, state)) break;
    fs::remove(script);
}
BENCHMARK(BM_ColdStartToInteractiveRoom)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

void BM_ColdStartBareSdlProcess(benchmark::State& state) {
    for (auto _ : state)
        if (!runToEnd({GLIM_BARE_EXE}, state)) break;
}
BENCHMARK(BM_ColdStartBareSdlProcess)->Unit(benchmark::kMillisecond)->Iterations(10)->Repetitions(5)->ReportAggregatesOnly(true)->UseRealTime();

}  // namespace
