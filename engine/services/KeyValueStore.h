// The key-value store: the game's only durable state (progress, play state, sound settings).
//
// Values are typed: bool, integer (int and int64 share one kind) and floating point (float and double
// share one kind) and string. In a file-backed store:
//  - Outside a transaction scope, every set or erase is committed to the file before it returns (SQLite,
//    WAL journal, each commit synced), so a value that was set survives the process being killed, and
//    the machine losing power, at any later moment.
//  - Inside a transaction scope (Transaction, below) sets and erases are held and committed together, in
//    one SQLite transaction with one sync, when the outermost scope closes: a process killed before that
//    leaves the file as it was before the scope opened, never half of it. Reads see held values at once.
//  - flush() also puts everything into the main file (a checkpoint, with its syncs), so that nothing
//    depends on the journal; inside a scope it waits for the scope's commit, which is durable anyway.
//  - A damaged file, or one that is not a store at all, is renamed to "<file>.damaged-<UTC time>" (kept for
//    inspection, never deleted; its side files move along) and the store starts empty, so every read gives
//    its default. The same happens when a write finds the file damaged while the game runs; the values
//    this process holds are then written to the fresh file, so nothing the game set is lost.
//  - When the file cannot be opened or written at all (no permission, disk full) the store keeps working in
//    memory: set() answers false, the value stays readable, and every later set() and flush() retries
//    writing what is outstanding. lastError() says what went wrong, isSaving() turns false, and the
//    problem is logged once (WarningLog) until a write succeeds again.
// Reading a key as another type than the one written converts like this:
//   stored bool    -> int 0/1, double 0.0/1.0, string "true"/"false"
//   stored integer -> bool (non-zero), double, string in decimal; getInt clamps to the int range
//   stored double  -> bool (non-zero, NaN false), integer truncated toward zero and clamped (NaN gives
//                     the default), string in the shortest form that reads back exactly
//   stored string  -> bool: "true"/"false" in any case, or a number (non-zero is true); integer: a whole
//                     number, or a decimal one truncated; double: a number. Anything else (and an empty
//                     string) gives the default, as does text with spaces around it.
// A key never written reads as the default. Keys are any byte strings, the empty key included.
// Safe from any thread; one store object per file per process (it keeps all values in memory as well and
// does not watch the file for other writers).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace eng {

class KeyValueStore {
public:
    // The stored kinds, in this order: bool, integer, double, string (a JSON boolean, number or string).
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    static constexpr const char* kFileName = "store.sqlite";

    // An in-memory store (tests): nothing is written anywhere, every operation succeeds.
    KeyValueStore();
    // Opens or creates the store file (its folder is created when missing). Never fails; see the header.
    explicit KeyValueStore(const std::string& path);
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool getBool(const std::string& key, bool defaultValue = false) const;
    int getInt(const std::string& key, int defaultValue = 0) const;
    std::int64_t getInt64(const std::string& key, std::int64_t defaultValue = 0) const;
    float getFloat(const std::string& key, float defaultValue = 0.0f) const;
    double getDouble(const std::string& key, double defaultValue = 0.0) const;
    std::string getString(const std::string& key, const std::string& defaultValue = {}) const;

    // The value with the kind it was written with; nullopt when the key was never written.
    std::optional<Value> lookup(const std::string& key) const;
    bool has(const std::string& key) const;
    // All keys, in byte order.
    std::vector<std::string> keys() const;

    // A transaction scope (see the header). Scopes nest: an inner one joins the outer one, and only the
    // outermost close commits. Open and close a scope on the same thread; writes made meanwhile by other
    // threads join it as well. The store must outlive its scopes.
    class Transaction {
    public:
        explicit Transaction(KeyValueStore& store);
        ~Transaction();
        Transaction(const Transaction&) = delete;
        Transaction& operator=(const Transaction&) = delete;

    private:
        KeyValueStore& store_;
    };
    // Whether a transaction scope is open.
    bool inTransaction() const;

    // True when the change is committed, or held by an open transaction scope (always in memory mode); see
    // the header for false.
    bool set(const std::string& key, Value value);
    bool setBool(const std::string& key, bool value) { return set(key, Value(value)); }
    bool setInt(const std::string& key, int value) { return set(key, Value(std::int64_t{value})); }
    bool setInt64(const std::string& key, std::int64_t value) { return set(key, Value(value)); }
    bool setFloat(const std::string& key, float value) { return set(key, Value(double{value})); }
    bool setDouble(const std::string& key, double value) { return set(key, Value(value)); }
    bool setString(const std::string& key, std::string value) { return set(key, Value(std::move(value))); }
    // True when the key is gone from the file (also when it was never there).
    bool erase(const std::string& key);
    // True when everything set so far is on stable storage (always in memory mode); inside a transaction
    // scope, true unless the file is out of reach (the scope's commit makes it durable).
    bool flush();

    // The file path; "" in memory mode.
    std::string path() const;
    // Whether the file is open and up to date with every change (false in memory mode).
    bool isPersistent() const;
    // Where damaged files were moved to since this store was opened, oldest first.
    std::vector<std::string> movedAside() const;
    // The last problem met, "" when none.
    std::string lastError() const;
    // False while changes cannot reach the file (it cannot be opened or written); true in memory mode.
    bool isSaving() const;

    // The store the game uses; never null. Until a host sets one it is the file kFileName in
    // FileSystem::instance().writablePath(), opened on first use: a host that moves the writable path
    // does so before the game first touches the store (or installs a store of its own).
    static std::shared_ptr<KeyValueStore> active();
    static void setActive(std::shared_ptr<KeyValueStore> store);

private:
    bool openDatabase();  // all these need mutex_ held
    void closeDatabase();
    bool moveAside();
    void recoverFromDamage(const std::string& what);
    bool writeOne(const std::string& key);
    bool writePending();
    bool ensureOpen();
    void noteError(const std::string& what, int rc);
    bool commitOutstanding();
    bool flushNow();
    void endTransaction();
    // Hands a pending log note to WarningLog after letting go of the lock (listeners may use the store).
    void logOutside(std::unique_lock<std::mutex>& lock);

    mutable std::mutex mutex_;
    std::string path_;
    std::map<std::string, Value> values_;
    std::set<std::string> pending_;  // keys whose current state (value or absence) is not in the file yet
    std::vector<std::string> movedAside_;
    std::string lastError_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* remove_ = nullptr;
    bool walMode_ = false;
    bool directorySynced_ = false;
    unsigned generation_ = 0;
    int transactionDepth_ = 0;
    bool writeFailing_ = false;  // the last commit failed; logged once until one succeeds
    std::string logNote_;  // counts damage recoveries, so a write loop notices the file changed under it
};

}  // namespace eng
