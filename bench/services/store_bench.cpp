// What a progress save costs: the key-value store's set and set+flush next to the classic way of saving a
// file safely (write a temporary file, fsync it, rename it over the old one), and next to SQLite itself
// committing the same row at each journal mode and synchronous level, with the same bytes.
//
// The files go to GLIM_BENCH_DIR when it is set, else to a scratch folder in the current directory: put it
// on the disk the game would use (a tmpfs makes every fsync free and the figures meaningless).
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <stdlib.h>
#include <sqlite3.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/services/FileSystem.h"
#include "engine/services/KeyValueStore.h"

namespace {

namespace fs = std::filesystem;

// A bag and a scene table of a mid-game save, as the room engine writes them after a change.
std::string saveText() {
    std::string s = "{";
    for (int scene = 1; scene <= 12; ++scene) {
        if (scene > 1) s += ",";
        s += "\"s" + std::to_string(scene) + "\":{\"s" + std::to_string(scene) + "_box\":false,\"s" +
             std::to_string(scene) + "_door\":true,\"s" + std::to_string(scene) + "_key\":false}";
    }
    return s + "}";
}

class Scratch {
public:
    Scratch() {
        const char* base = getenv("GLIM_BENCH_DIR");
        std::string tmpl = (fs::absolute(base && *base ? base : ".") / "store-bench-XXXXXX").string();
        if (mkdtemp(tmpl.data())) path_ = tmpl;
    }
    ~Scratch() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    std::string operator/(const char* name) const { return (path_ / name).string(); }

private:
    fs::path path_;
};

void BM_StoreSet(benchmark::State& state) {
    Scratch dir;
    eng::KeyValueStore store(dir / "store.sqlite");
    const std::string text = saveText();
    for (auto _ : state) benchmark::DoNotOptimize(store.setString("Sleepy2019storedSceneInfosString", text));
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    if (!store.isPersistent()) state.SkipWithError(store.lastError().c_str());
}

void BM_StoreSetFlush(benchmark::State& state) {
    Scratch dir;
    eng::KeyValueStore store(dir / "store.sqlite");
    const std::string text = saveText();
    for (auto _ : state) {
        store.setString("Sleepy2019storedSceneInfosString", text);
        benchmark::DoNotOptimize(store.flush());
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
    if (!store.isPersistent()) state.SkipWithError(store.lastError().c_str());
}

// The plain safe save: temporary file, fsync, rename. No directory sync, so this is the cheaper bound.
void BM_WriteTempFsyncRename(benchmark::State& state) {
    Scratch dir;
    const std::string target = dir / "save.json";
    const std::string temp = dir / "save.json.tmp";
    const std::string text = saveText();
    for (auto _ : state) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0 || ::write(fd, text.data(), text.size()) != static_cast<ssize_t>(text.size()) || ::fsync(fd) != 0) {
            state.SkipWithError("write failed");
            if (fd >= 0) ::close(fd);
            break;
        }
        ::close(fd);
        if (std::rename(temp.c_str(), target.c_str()) != 0) {
            state.SkipWithError("rename failed");
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// The engine's own atomic write, which also syncs the folder so the rename itself is durable.
void BM_FileSystemWriteFile(benchmark::State& state) {
    Scratch dir;
    eng::FileSystem files;
    const std::string target = dir / "save.json";
    const std::string text = saveText();
    for (auto _ : state)
        if (!files.writeFile(target, text)) {
            state.SkipWithError("write failed");
            break;
        }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

// One commit of the save row straight through SQLite: journal mode (0 rollback journal, 1 WAL) and
// synchronous level (0 OFF, 1 NORMAL, 2 FULL) as the arguments. The floor and ceiling of what the
// key-value store can cost for one durable action.
void BM_SqliteCommit(benchmark::State& state) {
    Scratch dir;
    sqlite3* db = nullptr;
    if (sqlite3_open((dir / "peer.sqlite").c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("cannot open SQLite");
        sqlite3_close(db);
        return;
    }
    const bool wal = state.range(0) == 1;
    static const char* levels[] = {"OFF", "NORMAL", "FULL"};
    const std::string setup = std::string("PRAGMA journal_mode=") + (wal ? "WAL" : "DELETE") +
                              ";PRAGMA synchronous=" + levels[state.range(1)] +
                              ";CREATE TABLE IF NOT EXISTS kv(k TEXT PRIMARY KEY, v BLOB);";
    sqlite3_stmt* put = nullptr;
    if (sqlite3_exec(db, setup.c_str(), nullptr, nullptr, nullptr) != SQLITE_OK ||
        sqlite3_prepare_v2(db, "INSERT OR REPLACE INTO kv(k, v) VALUES(?1, ?2)", -1, &put, nullptr) != SQLITE_OK) {
        state.SkipWithError(sqlite3_errmsg(db));
        sqlite3_close(db);
        return;
    }
    const std::string text = saveText();
    for (auto _ : state) {
        sqlite3_bind_text(put, 1, "Sleepy2019storedSceneInfosString", -1, SQLITE_STATIC);
        sqlite3_bind_blob(put, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
        if (sqlite3_step(put) != SQLITE_DONE) {
            state.SkipWithError(sqlite3_errmsg(db));
            break;
        }
        sqlite3_reset(put);
    }
    sqlite3_finalize(put);
    sqlite3_close(db);
    state.SetItemsProcessed(state.iterations());
}

// Wall time is what a player waits for; the CPU time of an fsync is a small part of it.
BENCHMARK(BM_StoreSet)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_StoreSetFlush)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_WriteTempFsyncRename)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_FileSystemWriteFile)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_SqliteCommit)->ArgsProduct({{0, 1}, {0, 1, 2}})->ArgNames({"wal", "sync"})->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace
