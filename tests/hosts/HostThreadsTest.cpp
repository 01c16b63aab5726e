// The host's callbacks come on threads of their own while the main thread plays: the walkthrough runs
// frame by frame while one thread sends the advertisement callbacks, one writes and reads the store and
// one reads and writes files. The game must finish as usual, completions must run on the main thread only,
// and the store must keep every value. Under ThreadSanitizer (scripts/test tsan) this is the race check
// for the threads the game meets.
#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>
#include <vector>

#include "engine/services/FileSystem.h"
#include "engine/services/KeyValueStore.h"
#include "game/bridge/XBridge.h"
#include "hosts/headless/CommandLine.h"
#include "tests/hosts/HostsTestSupport.h"

namespace glim_test {
namespace {

namespace fs = std::filesystem;

class HostThreadsTest : public SessionTest {
protected:
    void adjust(glim::host::Options& o) override { o.episode = "Testbed"; }
};

TEST_F(HostThreadsTest, CallbacksStoreAndFilesOnOtherThreadsWhileTheMainThreadPlays) {
    const std::thread::id mainThread = std::this_thread::get_id();
    std::atomic<bool> stop{false};
    std::atomic<int> completions{0}, offMain{0}, storeWrites{0}, fileRounds{0};
    std::vector<std::thread> threads;
    threads.emplace_back([&] {  // the Java host
        for (bool ready = false; !stop; ready = !ready) {
            XBridge::setVideoIsReady(ready);
            XBridge::onScreenADFinished();
            XBridge::onVideoADFinished();
            std::this_thread::yield();
        }
    });
    threads.emplace_back([&] {  // a service writing the store
        auto store = eng::KeyValueStore::active();
        for (int i = 0; !stop; ++i) {
            store->setInt("threads.counter", i);
            if (store->getInt("threads.counter", -1) < 0) ++offMain;  // never: a set value reads back
            storeWrites = i + 1;
        }
    });
    threads.emplace_back([&] {  // a service using the files
        auto& files = eng::FileSystem::instance();
        for (int i = 0; !stop; ++i) {
            (void)files.fullPathFor("s00.csb");
            (void)files.readBytes("s00.csb");
            files.writeFile("threads.txt", std::to_string(i));
            fileRounds = i + 1;
        }
    });

    std::ifstream in(fs::path(GLIM_SOURCE_DIR) / "content/Testbed/walkthrough/full.txt");
    ASSERT_TRUE(in);
    for (std::string line; std::getline(in, line);) {
        auto cmd = glim::driver::CommandLine::parse(line);
        if (!cmd || cmd->name == "quit") continue;
        XBridge::showScreenAD([&] {
            ++completions;
            if (std::this_thread::get_id() != mainThread) ++offMain;
        });
        const Json answer = run(line);
        ASSERT_TRUE(answer.value("ok", false)) << line << " -> " << dump(answer);
    }
    stop = true;
    for (auto& t : threads) t.join();
    ok("wait 0.1");

    EXPECT_EQ(ok("state")["room"], "UI_End");
    EXPECT_GT(completions.load(), 0);
    EXPECT_EQ(offMain.load(), 0);
    EXPECT_GT(fileRounds.load(), 0);
    ASSERT_GT(storeWrites.load(), 0);
    EXPECT_EQ(eng::KeyValueStore::active()->getInt("threads.counter", -1), storeWrites.load() - 1);
    EXPECT_EQ(ok("kv TestbedcurrentScene")["value"], "UI_End");
}

}  // namespace
}  // namespace glim_test
