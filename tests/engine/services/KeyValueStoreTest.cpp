// The key-value store: typed values, conversions, durability across a killed process, flush, and
// recovery from damaged files.
#include "engine/services/KeyValueStore.h"
#include "engine/base/WarningLog.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <random>

#include "engine/services/ServicesTestSupport.h"

namespace {

using eng::KeyValueStore;
using glim_test::readRaw;
using glim_test::ScratchDir;
using glim_test::writeRaw;
namespace fs = std::filesystem;

// The same checks run against memory and file stores: both must behave alike for the game.
class TypedValues : public ::testing::TestWithParam<bool> {
protected:
    // Exercises the key-value store by setting values, reading them back, and opening a second
    // store on the same path to see what reached the disk. The first group of tests runs once in
    // memory and once on a file in a scratch folder. The file tests build a bad state by hand,
    // such as a killed child, a folder in the file's place or broken bytes, and then check
    // movedAside(), lastError() and the values. Where a store sits in its own block, the block's
    // end closes it before the next step opens or reads the file.
    std::unique_ptr<KeyValueStore> open() {
        return GetParam() ? std::make_unique<KeyValueStore>(dir / "store.sqlite") : std::make_unique<KeyValueStore>();
    }
    // The test framework builds a new fixture for each test, so no test sees another's keys. The
    // store is a local of the test body and closes before this member is destroyed.
    ScratchDir dir;
};

TEST_P(TypedValues, EachTypeReadsBackAsWrittenAndUnknownKeysGiveTheDefault) {
    auto store = open();
    EXPECT_TRUE(store->setBool("kNewBieTag", false));
    EXPECT_TRUE(store->setInt("Sleepy2019game_state", 3));
    // The most negative value has no positive counterpart, so code that handled the sign and the
    // magnitude apart would overflow here.
    EXPECT_TRUE(store->setInt64("big", std::numeric_limits<std::int64_t>::min()));
    // Compared exactly below: widening a float to double and narrowing it again loses nothing.
    EXPECT_TRUE(store->setFloat("f", 0.1f));
    EXPECT_TRUE(store->setDouble("d", 1.0 / 3.0));
    EXPECT_TRUE(store->setString("bagItemsString", "[\"s02_p02_dao_i.png\",\"s04_box_i.png\"]"));
    // The length is passed because the literal alone would end at the first nul, after 3 bytes.
    // The text is 3+1+6+1+3 = 14 bytes, and the 15th is the literal's own terminator, so the value
    // also ends in a nul.
    EXPECT_TRUE(store->setString("", std::string("nul\0inside \xe6\x97\xa5", 15)));  // the empty key is a key

    // The default is the opposite of the stored value, so a failed lookup cannot pass for a good
    // read.
    EXPECT_FALSE(store->getBool("kNewBieTag", true));
    EXPECT_EQ(store->getInt("Sleepy2019game_state"), 3);
    EXPECT_EQ(store->getInt64("big"), std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(store->getFloat("f"), 0.1f);
    EXPECT_EQ(store->getDouble("d"), 1.0 / 3.0);
    EXPECT_EQ(store->getString("bagItemsString"), "[\"s02_p02_dao_i.png\",\"s04_box_i.png\"]");
    EXPECT_EQ(store->getString(""), std::string("nul\0inside \xe6\x97\xa5", 15));

    EXPECT_TRUE(store->getBool("soundEnable", true));
    EXPECT_EQ(store->getInt("never", -7), -7);
    EXPECT_EQ(store->getString("never", "dflt"), "dflt");
    // A getter cannot tell a missing key from one that holds the default; lookup() and has() can.
    EXPECT_EQ(store->lookup("never"), std::nullopt);
    EXPECT_FALSE(store->has("never"));
}

TEST_P(TypedValues, LookupKeepsTheWrittenKindAndEraseForgets) {
    auto store = open();
    store->setBool("b", true);
    store->setInt("i", 4);
    store->setDouble("d", 2.5);
    store->setString("s", "4");
    EXPECT_EQ(store->lookup("b"), KeyValueStore::Value(true));
    // An int comes back as a 64-bit integer: both integer setters share one kind. The comparison
    // covers the kind too, so the number 4 and the text "4" differ.
    EXPECT_EQ(store->lookup("i"), KeyValueStore::Value(std::int64_t{4}));
    EXPECT_EQ(store->lookup("d"), KeyValueStore::Value(2.5));
    EXPECT_EQ(store->lookup("s"), KeyValueStore::Value(std::string("4")));
    // The order is by key, not by time of writing: "i" was set before "d".
    EXPECT_EQ(store->keys(), (std::vector<std::string>{"b", "d", "i", "s"}));

    store->setString("i", "now text");  // a later write may change the kind
    EXPECT_EQ(store->lookup("i"), KeyValueStore::Value(std::string("now text")));
    EXPECT_TRUE(store->erase("b"));
    // True here does not mean that something was removed; erasing an absent key counts as success.
    EXPECT_TRUE(store->erase("never-there"));
    EXPECT_FALSE(store->has("b"));
    EXPECT_TRUE(store->getBool("b", true));
    // A memory store has no file to sync, yet flush() must report success there as well.
    EXPECT_TRUE(store->flush());
}

// The parameter selects the constructor in open(): false gives the one without a path. The lambda
// turns it into a readable suffix for the test name.
INSTANTIATE_TEST_SUITE_P(MemoryAndFile, TypedValues, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(KeyValueConversions, ReadingAsAnotherTypeConvertsAsDocumented) {
    KeyValueStore s;
    s.setBool("bT", true);
    s.setInt("i0", 0);
    s.setInt("i7", -7);
    s.setInt64("huge", 1LL << 40);
    s.setDouble("d", -2.75);
    s.setDouble("nan", std::nan(""));
    s.setDouble("inf", std::numeric_limits<double>::infinity());
    s.setString("sTrue", "TRUE");
    s.setString("sFalse", "false");
    s.setString("s12", "12");
    s.setString("s2.9", "2.9");
    s.setString("sWord", "yes");
    s.setString("sEmpty", "");
    s.setString("sSpaced", " 5");

    // bool
    EXPECT_EQ(s.getInt("bT"), 1);
    EXPECT_EQ(s.getDouble("bT"), 1.0);
    EXPECT_EQ(s.getString("bT"), "true");
    // integer
    EXPECT_FALSE(s.getBool("i0", true));
    EXPECT_TRUE(s.getBool("i7"));
    EXPECT_EQ(s.getDouble("i7"), -7.0);
    EXPECT_EQ(s.getString("i7"), "-7");
    // 1LL << 40 is 1099511627776, far above the int maximum of 2147483647. The read clamps;
    // keeping just the low 32 bits would give 0.
    EXPECT_EQ(s.getInt("huge"), std::numeric_limits<int>::max());
    EXPECT_EQ(s.getInt64("huge"), 1LL << 40);
    // double
    EXPECT_TRUE(s.getBool("d"));
    // The fraction is cut toward zero: -2.75 gives -2, where rounding down would give -3.
    EXPECT_EQ(s.getInt("d"), -2);
    EXPECT_EQ(s.getString("d"), "-2.75");
    // NaN reads as false, although a plain C++ cast of NaN to bool gives true. As an integer it
    // has no value at all, so the next read falls back to its default.
    EXPECT_FALSE(s.getBool("nan", true));
    EXPECT_EQ(s.getInt("nan", 9), 9);
    // Casting infinity to an integer is undefined in C++, so the range has to be checked first;
    // the result is the limit of the type asked for.
    EXPECT_EQ(s.getInt64("inf"), std::numeric_limits<std::int64_t>::max());
    EXPECT_EQ(s.getInt("inf"), std::numeric_limits<int>::max());
    // string
    EXPECT_TRUE(s.getBool("sTrue"));
    EXPECT_FALSE(s.getBool("sFalse", true));
    EXPECT_TRUE(s.getBool("s12"));
    EXPECT_EQ(s.getInt("s12"), 12);
    // Numeric text follows the rule for doubles: "2.9" is cut to 2, not rounded to 3.
    EXPECT_EQ(s.getInt("s2.9"), 2);
    EXPECT_EQ(s.getDouble("s2.9"), 2.9);
    EXPECT_EQ(s.getInt("sWord", 5), 5);
    // Asked twice with opposite defaults, which proves that the answer is the default and not a
    // fixed reading of the word.
    EXPECT_TRUE(s.getBool("sWord", true));
    EXPECT_FALSE(s.getBool("sWord", false));
    EXPECT_EQ(s.getInt("sEmpty", 8), 8);
    // A leading space makes the text no number. strtod on its own would skip the space and return
    // 5.
    EXPECT_EQ(s.getDouble("sSpaced", 1.5), 1.5);
}

TEST(KeyValueFile, ValuesSurviveReopeningIncludingNaN) {
    ScratchDir dir;
    {
        // The block closes this store, so the values checked afterwards must have come from the
        // file.
        KeyValueStore s(dir / "store.sqlite");
        s.setString("Sleepy2019currentScene", "s03");
        s.setDouble("nan", std::nan(""));
        s.setInt("gone", 1);
        // The removal has to reach the file too, or the key would return on reopening.
        s.erase("gone");
    }
    KeyValueStore s(dir / "store.sqlite");
    EXPECT_TRUE(s.isPersistent()) << s.lastError();
    EXPECT_EQ(s.getString("Sleepy2019currentScene"), "s03");
    ASSERT_TRUE(s.lookup("nan"));
    // NaN never equals itself, so the value is taken out and tested with isnan. SQLite stores a
    // NaN bound as a double as NULL, so this kind needs care to survive the file.
    EXPECT_TRUE(std::isnan(std::get<double>(*s.lookup("nan"))));
    EXPECT_FALSE(s.has("gone"));
    EXPECT_TRUE(s.movedAside().empty());
}

// The child sets values and is killed without any chance to clean up: no destructor, no flush, no exit
// handlers. The parent must find every value that was set.
TEST(KeyValueFile, AValueThatWasSetSurvivesTheProcessBeingKilled) {
    ScratchDir dir;
    const std::string path = dir / "store.sqlite";
    {
        // Closed before the fork below, because an SQLite connection must not be carried into a
        // child process.
        KeyValueStore before(path);
        before.setString("kept", "from before");
        before.flush();
    }
    // Both rounds use the same file. The bag text differs between them, so a value left by the
    // first round cannot satisfy the second.
    for (bool killedByParent : {false, true}) {
        int ready[2];
        ASSERT_EQ(pipe(ready), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // Each side closes the pipe end it does not use. With the parent's write end closed
            // too, a child that dies early makes read() return 0 instead of blocking forever.
            close(ready[0]);
            auto* store = new KeyValueStore(path);  // never destroyed
            for (int i = 0; i < 50; ++i) store->setInt("n" + std::to_string(i), i);
            store->setString("bagItemsString", killedByParent ? "[\"b\"]" : "[\"a\"]");
            store->setBool("kNewBieTag", false);
            // SIGKILL cannot be caught, so nothing after this line runs in this round.
            if (!killedByParent) raise(SIGKILL);
            // Sent only after the last setter has returned, so the parent never kills the child
            // halfway through the writes.
            const char byte = 1;
            (void)!write(ready[1], &byte, 1);
            // Keeps the child from running on into the parent's part of the test while it waits to
            // be killed.
            for (;;) pause();
        }
        close(ready[1]);
        if (killedByParent) {
            char byte = 0;
            ASSERT_EQ(read(ready[0], &byte, 1), 1);
            kill(child, SIGKILL);
        }
        close(ready[0]);
        int status = 0;
        // Waiting also ensures that the child is gone, with its file locks, before the file is
        // opened again.
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

        KeyValueStore after(path);
        // The journal left by a killed writer is normal and must not be taken for damage.
        EXPECT_TRUE(after.movedAside().empty()) << after.lastError();
        EXPECT_EQ(after.getString("kept"), "from before");
        EXPECT_EQ(after.getString("bagItemsString"), killedByParent ? "[\"b\"]" : "[\"a\"]");
        EXPECT_FALSE(after.getBool("kNewBieTag", true));
        // The default -1 lies outside the written range 0 to 49, so a lost key shows up.
        for (int i = 0; i < 50; ++i) EXPECT_EQ(after.getInt("n" + std::to_string(i), -1), i);
    }
}

// A scope's changes reach the file together when the outermost scope closes: a child killed inside the
// scope (after the inner scope closed, after a flush) leaves the file exactly as before it; one killed
// right after the close leaves all of it. Reads inside the scope see the held values.
TEST(KeyValueFile, ATransactionScopeCommitsAllOfItsChangesOrNone) {
    ScratchDir dir;
    const std::string path = dir / "store.sqlite";
    {
        KeyValueStore before(path);
        before.setString("bag", "[\"coin\"]");
        before.setString("scenes", "{}");
    }
    // The round killed inside the scope goes first. It must leave the old values in place, so the
    // second round starts from the same file.
    for (bool closeBeforeKill : {false, true}) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            auto* store = new KeyValueStore(path);  // never destroyed
            {
                KeyValueStore::Transaction action(*store);
                store->setString("scenes", "{\"s00\":{\"box\":false}}");
                {
                    // Closing this inner scope must not commit, since the outer one is still open.
                    // Erasing and then setting one key also checks that held changes keep their
                    // order.
                    KeyValueStore::Transaction nested(*store);
                    store->erase("bag");
                    store->setString("bag", "[\"key\"]");
                }
                // A failed expectation in the child would not reach the parent's test report, so
                // each check ends the child with its own exit code. _exit skips the exit handlers
                // inherited from the parent.
                if (!store->inTransaction() || store->getString("bag") != "[\"key\"]") _exit(3);
                // flush() succeeds inside a scope but must not write the held changes; the parent
                // confirms that by finding the coin after the first kill.
                if (!store->flush()) _exit(4);
                if (!closeBeforeKill) raise(SIGKILL);
            }
            if (store->inTransaction()) _exit(5);
            raise(SIGKILL);
            _exit(6);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        // If the child left through one of its checks, the printed code tells which: 3 for the
        // held values, 4 for flush, 5 for a scope still open.
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "exit " << WEXITSTATUS(status);
        KeyValueStore after(path);
        EXPECT_EQ(after.getString("bag"), closeBeforeKill ? "[\"key\"]" : "[\"coin\"]");
        EXPECT_EQ(after.getString("scenes"), closeBeforeKill ? "{\"s00\":{\"box\":false}}" : "{}");
    }
}

// A store that cannot write says so once, keeps what was set, and writes it when the file is back.
TEST(KeyValueFile, AStoreThatCannotWriteIsLoggedOnceAndCatchesUpLater) {
    ScratchDir dir;
    const std::string path = dir / "store.sqlite";
    fs::create_directories(path);  // a folder where the file should be
    std::vector<std::string> warnings;
    const int listener = eng::WarningLog::addListener([&](const std::string& w) { warnings.push_back(w); });
    eng::WarningLog::setEchoToStderr(false);
    {
        KeyValueStore s(path);
        EXPECT_FALSE(s.isSaving());
        // False means "not saved", not "refused": the value stays readable in memory and is still
        // owed to the file.
        EXPECT_FALSE(s.setString("a", "1"));
        {
            KeyValueStore::Transaction action(s);
            s.setString("b", "2");
            s.setString("c", "3");
        }
        EXPECT_EQ(s.getString("b"), "2");
        // Opening, a single set and a closing scope have all failed by now, yet there is one
        // warning in total.
        ASSERT_EQ(warnings.size(), 1u) << ::testing::PrintToString(warnings);
        EXPECT_NE(warnings[0].find("progress is not being saved"), std::string::npos) << warnings[0];
        EXPECT_NE(warnings[0].find(path), std::string::npos) << warnings[0];

        // The folder is empty, so remove() can delete it and free the path.
        fs::remove(path);
        // This set tries the file again and also writes a, b and c, which are still outstanding.
        EXPECT_TRUE(s.setString("d", "4")) << s.lastError();
        EXPECT_TRUE(s.isSaving());
        // The second message comes with the recovery, so the log shows both ends of the outage.
        EXPECT_EQ(warnings.size(), 2u);
    }
    // The listener refers to the local vector and must be removed before that vector goes away.
    eng::WarningLog::removeListener(listener);
    eng::WarningLog::setEchoToStderr(true);
    KeyValueStore after(path);
    for (const char* k : {"a", "b", "c", "d"}) EXPECT_TRUE(after.has(k)) << k;
}

// After flush() the main database file alone holds every value: nothing depends on the journal that a
// power loss could cut off. Before the flush it does not, which shows what flush adds.
TEST(KeyValueFile, FlushPutsEverythingIntoTheSyncedMainFile) {
    ScratchDir dir;
    const std::string path = dir / "store.sqlite";
    // Must stay open during the copies: when its last connection closes, SQLite moves the journal
    // into the main file, and the first copy would already hold the new key.
    KeyValueStore s(path);
    s.setString("a", "1");
    // Puts the table and "a" into the main file, so the first copy is a usable database that lacks
    // just the newer key.
    s.flush();
    s.setString("hadTriggersString", "{\"t\":2}");

    auto mainFileOnly = [&](const std::string& copyName) {
        // The journal is left behind, and the new name keeps SQLite from finding it beside the
        // copy.
        fs::copy_file(path, dir / copyName);
        return std::make_unique<KeyValueStore>(dir / copyName);
    };
    EXPECT_FALSE(mainFileOnly("before.sqlite")->has("hadTriggersString"));
    ASSERT_TRUE(s.flush()) << s.lastError();
    auto copy = mainFileOnly("after.sqlite");
    EXPECT_EQ(copy->getString("hadTriggersString"), "{\"t\":2}");
    EXPECT_EQ(copy->getString("a"), "1");
}

std::string randomBytes(std::size_t n) {
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(1234);
    std::string out(n, '\0');
    for (auto& c : out) c = static_cast<char>(rng());
    return out;
}

std::string truncatedDatabase(const ScratchDir& dir) {
    const std::string path = dir / "full.sqlite";
    {
        KeyValueStore s(path);
        // About 80000 bytes of values spread the database over many pages. Cutting it in half then
        // keeps a valid header but loses pages that it refers to.
        for (int i = 0; i < 400; ++i) s.setString("key" + std::to_string(i), std::string(200, 'v'));
        s.flush();
    }
    const std::string bytes = readRaw(path);
    fs::remove(path);
    return bytes.substr(0, bytes.size() / 2);
}

TEST(KeyValueFile, ADamagedFileIsMovedAsideKeptAndTheStoreStartsEmpty) {
    ScratchDir scratch;
    // The last case is 16 bytes of signature and 84 of filler, 100 together, which is the size of
    // an SQLite header. The signature passes, so the damage has to be noticed further on.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"random bytes", randomBytes(8192)},
        {"a truncated database", truncatedDatabase(scratch)},
        {"a text file", "{\"bagItemsString\": \"this is not a database\"}\n"},
        {"a database header and nothing else", std::string("SQLite format 3\0", 16) + std::string(84, '\x7f')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScratchDir dir;
        const std::string path = dir / "store.sqlite";
        writeRaw(path, c.bytes);
        // The journal has to move along with its database; left behind, it would sit beside the
        // fresh file as if it belonged to it.
        writeRaw(path + "-wal", "stale journal");
        {
            KeyValueStore s(path);
            ASSERT_EQ(s.movedAside().size(), 1u) << s.lastError();
            const std::string aside = s.movedAside()[0];
            EXPECT_EQ(fs::path(aside).parent_path(), dir.path());
            // rfind with position 0 matches only at the start, so this is a prefix test.
            EXPECT_EQ(fs::path(aside).filename().string().rfind("store.sqlite.damaged-", 0), 0u) << aside;
            EXPECT_EQ(readRaw(aside), c.bytes) << "the damaged file must be kept as it was";
            EXPECT_EQ(readRaw(aside + "-wal"), "stale journal");
            EXPECT_FALSE(s.lastError().empty());
            EXPECT_TRUE(s.keys().empty());
            EXPECT_TRUE(s.getBool("soundEnable", true));
            EXPECT_TRUE(s.isPersistent());
            EXPECT_TRUE(s.setString("after", "recovery"));
        }
        // The replacement must be a sound database itself: opening it again moves nothing aside.
        KeyValueStore reopened(path);
        EXPECT_TRUE(reopened.movedAside().empty()) << reopened.lastError();
        EXPECT_EQ(reopened.getString("after"), "recovery");
    }
}

// Damage that appears while the store is open: the main file is overwritten, the journal emptied and the
// shared-memory index invalidated, so the store's connection has to read the file again on its next write
// and finds it broken. Every value this process holds must reach the fresh file.
TEST(KeyValueFile, DamageFoundWhileRunningLosesNothingTheProcessHolds) {
    ScratchDir dir;
    const std::string path = dir / "store.sqlite";
    auto overwriteStart = [](const std::string& file, std::size_t n, char c) {
        // Opening for both reading and writing keeps the file's length and identity, so the
        // running store sees the damage through the handle it already has.
        std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
        const std::string junk(n, c);
        f.write(junk.data(), static_cast<std::streamsize>(junk.size()));
    };
    {
        KeyValueStore s(path);
        for (int i = 0; i < 300; ++i) s.setString("key" + std::to_string(i), std::string(100, 'v'));
        ASSERT_TRUE(s.flush());
        overwriteStart(path, 8192, 'J');
        fs::resize_file(path + "-wal", 0);  // the journal no longer covers the broken pages
        overwriteStart(path + "-shm", 136, '\0');
        // One call finds the damage, moves the file aside, starts a new one and still reports the
        // value as saved.
        EXPECT_TRUE(s.setString("after", "damage")) << s.lastError();
        ASSERT_EQ(s.movedAside().size(), 1u) << s.lastError();
        EXPECT_EQ(readRaw(s.movedAside()[0]).substr(0, 4), "JJJJ");
        EXPECT_TRUE(s.flush()) << s.lastError();
    }
    KeyValueStore reopened(path);
    EXPECT_TRUE(reopened.movedAside().empty()) << reopened.lastError();
    // 300 keys from the loop plus "after".
    EXPECT_EQ(reopened.keys().size(), 301u);
    EXPECT_EQ(reopened.getString("key299"), std::string(100, 'v'));
    EXPECT_EQ(reopened.getString("after"), "damage");
}

// A real database, but with a table of our name laid out differently: not ours to write into.
TEST(KeyValueFile, ADatabaseOfAnotherLayoutIsMovedAsideToo) {
    ScratchDir dir;
    const std::string path = dir / "store.sqlite";
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE kv(name TEXT, data BLOB); INSERT INTO kv VALUES('a', 'b')", nullptr,
                           nullptr, nullptr),
              SQLITE_OK);
    // Closed before the raw read, so the bytes compared below are the finished file.
    sqlite3_close(db);
    const std::string original = readRaw(path);

    KeyValueStore s(path);
    ASSERT_EQ(s.movedAside().size(), 1u) << s.lastError();
    // Byte for byte the same: the layout has to be checked without changing the foreign database.
    EXPECT_EQ(readRaw(s.movedAside()[0]), original);
    EXPECT_TRUE(s.setInt("Sleepy2019game_state", 4)) << s.lastError();
}

TEST(KeyValueFile, WhenTheFileCannotBeOpenedValuesStayInMemoryAndAreWrittenLater) {
    ScratchDir dir;
    const std::string path = dir / "store.sqlite";
    fs::create_directories(path);  // a folder where the file should be: opening fails, nothing is damaged
    KeyValueStore s(path);
    EXPECT_FALSE(s.isPersistent());
    EXPECT_FALSE(s.lastError().empty());
    EXPECT_FALSE(s.setString("bagItemsString", "[\"x\"]"));
    EXPECT_EQ(s.getString("bagItemsString"), "[\"x\"]");
    EXPECT_FALSE(s.flush());
    // Nothing was damaged, so the obstacle is not renamed out of the way.
    EXPECT_TRUE(s.movedAside().empty());

    fs::remove(path);  // the obstacle goes away: the next flush writes what is outstanding
    EXPECT_TRUE(s.flush()) << s.lastError();
    EXPECT_TRUE(s.isPersistent());
    // Opened while the first store is still alive, so the value must come from the flush and not
    // from its destructor.
    KeyValueStore reopened(path);
    EXPECT_EQ(reopened.getString("bagItemsString"), "[\"x\"]");
}

TEST(KeyValueActive, TheHostCanInstallTheStoreTheGameUses) {
    auto mine = std::make_shared<KeyValueStore>();
    KeyValueStore::setActive(mine);
    KeyValueStore::active()->setBool("BGMEnable", false);
    // Read through the test's own pointer, which shows that the active store is this very object
    // and not a copy.
    EXPECT_FALSE(mine->getBool("BGMEnable", true));
    // The active store is process-wide and would otherwise stay in use for later tests.
    KeyValueStore::setActive(nullptr);
}

}  // namespace
