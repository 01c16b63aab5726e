// The SQLite-backed key-value store with its in-memory mirror, damage recovery and retries.
#include "engine/services/KeyValueStore.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <iterator>
#include <limits>
#include <system_error>

#include "engine/base/WarningLog.h"
#include "engine/services/FileSystem.h"

namespace eng {

namespace fs = std::filesystem;

namespace {

enum Kind : int { kBool = 0, kInteger = 1, kDouble = 2, kString = 3 };

// ---- conversions between the stored kinds ---------------------------------------------------------

template <class T>
std::optional<T> parseWhole(const std::string& s) {
    T v{};
    const char* end = s.data() + s.size();
    auto [p, ec] = std::from_chars(s.data(), end, v);
    if (ec != std::errc() || p != end) return std::nullopt;
    return v;
}

std::optional<std::int64_t> doubleToInt64(double d) {
    if (std::isnan(d)) return std::nullopt;
    // 2^63 is exactly representable; anything at or beyond it clamps.
    if (d >= 9223372036854775808.0) return std::numeric_limits<std::int64_t>::max();
    if (d < -9223372036854775808.0) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(d);  // truncates toward zero
}

std::optional<bool> asBool(const KeyValueStore::Value& v) {
    switch (v.index()) {
        case kBool: return std::get<bool>(v);
        case kInteger: return std::get<std::int64_t>(v) != 0;
        case kDouble: { const double d = std::get<double>(v); return !std::isnan(d) && d != 0.0; }
        default: {
            std::string s = std::get<std::string>(v);
            std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            if (s == "true") return true;
            if (s == "false") return false;
            if (auto d = parseWhole<double>(s)) return !std::isnan(*d) && *d != 0.0;
            return std::nullopt;
        }
    }
}

std::optional<std::int64_t> asInt64(const KeyValueStore::Value& v) {
    switch (v.index()) {
        case kBool: return std::get<bool>(v) ? 1 : 0;
        case kInteger: return std::get<std::int64_t>(v);
        case kDouble: return doubleToInt64(std::get<double>(v));
        default: {
            const auto& s = std::get<std::string>(v);
            if (auto i = parseWhole<std::int64_t>(s)) return i;
            if (auto d = parseWhole<double>(s)) return doubleToInt64(*d);
            return std::nullopt;
        }
    }
}

std::optional<double> asDouble(const KeyValueStore::Value& v) {
    switch (v.index()) {
        case kBool: return std::get<bool>(v) ? 1.0 : 0.0;
        case kInteger: return static_cast<double>(std::get<std::int64_t>(v));
        case kDouble: return std::get<double>(v);
        default: return parseWhole<double>(std::get<std::string>(v));
    }
}

std::string asString(const KeyValueStore::Value& v) {
    switch (v.index()) {
        case kBool: return std::get<bool>(v) ? "true" : "false";
        case kInteger: return std::to_string(std::get<std::int64_t>(v));
        case kDouble: {
            char buf[64];
            auto [p, ec] = std::to_chars(buf, buf + sizeof buf, std::get<double>(v));
            return ec == std::errc() ? std::string(buf, p) : std::string();
        }
        default: return std::get<std::string>(v);
    }
}

// ---- SQLite helpers -------------------------------------------------------------------------------

bool isDamage(int rc) {
    const int primary = rc & 0xFF;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

// Runs a statement and hands back the first column of its first row as text ("" when there is none).
int firstRowText(sqlite3* db, const char* sql, std::string* out) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(st);
    if (rc == SQLITE_ROW) {
        if (out) {
            const auto* t = sqlite3_column_text(st, 0);
            *out = t ? reinterpret_cast<const char*>(t) : "";
        }
        rc = SQLITE_OK;
        while (sqlite3_step(st) == SQLITE_ROW) {
        }
    } else if (rc == SQLITE_DONE) {
        if (out) out->clear();
        rc = SQLITE_OK;
    }
    sqlite3_finalize(st);
    return rc;
}

std::string utcStamp() {
    const std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm tm{};
    gmtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

bool pathExists(const std::string& p) {
    std::error_code ec;
    return fs::exists(fs::symlink_status(p, ec));
}

constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

// Checks an existing file through a read-only connection before the store opens it for writing: a
// writing connection would checkpoint a journal into a damaged file and delete the journal on close,
// destroying what we promise to keep. Answers why the file is damaged, or "" when it is fine (or when the
// problem is not damage, which the writing open then reports).
std::string damageOf(const std::string& path) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) == 0) return {};
    // The read-only connection may create empty side files; those are ours to tidy away afterwards.
    bool hadSide[std::size(kSideFiles)];
    for (std::size_t i = 0; i < std::size(kSideFiles); ++i) hadSide[i] = pathExists(path + kSideFiles[i]);
    sqlite3* db = nullptr;
    std::string why;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    std::string check;
    if (rc == SQLITE_OK) rc = firstRowText(db, "PRAGMA quick_check", &check);
    if (rc == SQLITE_OK && check != "ok") {
        why = "the file fails its integrity check (" + check + ")";
    } else if (isDamage(rc)) {
        why = std::string("the file is damaged: ") + sqlite3_errstr(rc);
    } else if (rc == SQLITE_OK) {
        // Our table under our name but with other columns: somebody else's database.
        std::string table;
        firstRowText(db, "SELECT name FROM sqlite_master WHERE type = 'table' AND name = 'kv'", &table);
        sqlite3_stmt* st = nullptr;
        if (!table.empty() && sqlite3_prepare_v2(db, "SELECT key, type, value FROM kv", -1, &st, nullptr) != SQLITE_OK)
            why = "the file is a database of another layout";
        sqlite3_finalize(st);
    }
    sqlite3_close_v2(db);
    for (std::size_t i = 0; i < std::size(kSideFiles); ++i)
        if (!hadSide[i]) fs::remove(path + kSideFiles[i], ec);
    return why;
}

}  // namespace

// ---- lifetime -------------------------------------------------------------------------------------

KeyValueStore::KeyValueStore() = default;

KeyValueStore::KeyValueStore(const std::string& path) : path_(path) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (path_.empty()) {
        lastError_ = "the store path is empty; keeping values in memory only";
        return;
    }
    std::error_code ec;
    const fs::path parent = fs::path(path_).parent_path();
    if (!parent.empty()) fs::create_directories(parent, ec);
    if (!openDatabase()) {
        writeFailing_ = true;
        logNote_ = "progress is not being saved: " + lastError_;
    }
    logOutside(lock);
}

KeyValueStore::~KeyValueStore() {
    std::lock_guard<std::mutex> lock(mutex_);
    // A scope still open here is a caller's mistake; what it holds is still the player's.
    if (!path_.empty() && !pending_.empty()) writePending();
    closeDatabase();
}

void KeyValueStore::noteError(const std::string& what, int rc) {
    lastError_ = path_ + ": " + what;
    if (rc != SQLITE_OK) lastError_ += std::string(": ") + sqlite3_errstr(rc);
}

void KeyValueStore::closeDatabase() {
    sqlite3_finalize(upsert_);
    sqlite3_finalize(remove_);
    upsert_ = remove_ = nullptr;
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
    walMode_ = false;
}

// Opens the file and loads it. On damage the file is moved aside and a fresh one opened; on any other
// failure the store stays closed (memory only) and false is returned.
bool KeyValueStore::openDatabase() {
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (const std::string damage = damageOf(path_); !damage.empty()) {
            lastError_ = path_ + ": " + damage;
            if (!moveAside()) return false;
        }
        bool damaged = false;
        std::string what;
        int rc = sqlite3_open_v2(path_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        auto step = [&](int result, const char* doing) {
            if (result == SQLITE_OK) return true;
            rc = result;
            what = doing;
            damaged = isDamage(result);
            return false;
        };
        std::map<std::string, Value> loaded;
        bool ok = step(rc, "cannot open the store");
        if (ok) {
            sqlite3_extended_result_codes(db_, 1);
            sqlite3_busy_timeout(db_, 2000);
            std::string mode;
            ok = step(firstRowText(db_, "PRAGMA journal_mode=WAL", &mode), "cannot read the store");
            walMode_ = ok && mode == "wal";
        }
        // FULL syncs the journal at every commit, in WAL mode exactly once (a checkpoint adds its own,
        // every thousand pages or so): a committed change survives a power loss, not only a killed
        // process. That costs one sync a commit, and the room engine commits once per player action (a
        // transaction scope), never once per key. NORMAL would save that sync but could lose the last
        // actions to a power cut; without WAL (no shared memory on the file system) FULL is needed anyway.
        if (ok) ok = step(firstRowText(db_, "PRAGMA synchronous=FULL", nullptr), "cannot configure the store");
        if (ok)
            ok = step(sqlite3_exec(db_,
                                   "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, "
                                   "value) WITHOUT ROWID",
                                   nullptr, nullptr, nullptr),
                      "cannot create the store table");
        if (ok) {
            // A table of that name with other columns means this is somebody else's database.
            const int prc = sqlite3_prepare_v2(db_, "INSERT OR REPLACE INTO kv(key, type, value) VALUES(?1, ?2, ?3)",
                                               -1, &upsert_, nullptr);
            ok = step(prc, "the file is not a store");
            if (prc == SQLITE_ERROR) damaged = true;
        }
        if (ok) {
            const int prc = sqlite3_prepare_v2(db_, "DELETE FROM kv WHERE key = ?1", -1, &remove_, nullptr);
            ok = step(prc, "the file is not a store");
            if (prc == SQLITE_ERROR) damaged = true;
        }
        if (ok) {
            sqlite3_stmt* all = nullptr;
            int qrc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &all, nullptr);
            if (qrc == SQLITE_ERROR) damaged = true;
            if (qrc == SQLITE_OK) {
                while ((qrc = sqlite3_step(all)) == SQLITE_ROW) {
                    const auto* k = static_cast<const char*>(sqlite3_column_blob(all, 0));
                    std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(all, 0)));
                    const int type = sqlite3_column_int(all, 1);
                    const int vt = sqlite3_column_type(all, 2);
                    // A row that does not make sense is skipped; the rest of the store is still good.
                    if ((type == kBool || type == kInteger) && vt == SQLITE_INTEGER) {
                        const auto i = sqlite3_column_int64(all, 2);
                        loaded[key] = type == kBool ? Value(i != 0) : Value(static_cast<std::int64_t>(i));
                    } else if (type == kDouble && (vt == SQLITE_FLOAT || vt == SQLITE_INTEGER)) {
                        loaded[key] = Value(sqlite3_column_double(all, 2));
                    } else if (type == kDouble && vt == SQLITE_NULL) {
                        loaded[key] = Value(std::numeric_limits<double>::quiet_NaN());  // SQLite keeps NaN as NULL
                    } else if (type == kString && vt == SQLITE_TEXT) {
                        const auto* t = static_cast<const char*>(sqlite3_column_blob(all, 2));
                        loaded[key] = Value(std::string(t ? t : "", static_cast<std::size_t>(sqlite3_column_bytes(all, 2))));
                    } else {
                        noteError("skipped the unreadable entry \"" + key + "\"", SQLITE_OK);
                    }
                }
                if (qrc == SQLITE_DONE) qrc = SQLITE_OK;
            }
            sqlite3_finalize(all);
            ok = step(qrc, "cannot read the store");
        }
        if (ok) {
            // What this process set while the file was out of reach wins over what the file holds.
            for (auto& [k, v] : loaded)
                if (!pending_.count(k)) values_[k] = std::move(v);
            directorySynced_ = false;
            return true;
        }
        noteError(what, rc);
        closeDatabase();
        if (!damaged || !moveAside()) return false;
    }
    return false;
}

bool KeyValueStore::moveAside() {
    std::string aside = path_ + ".damaged-" + utcStamp();
    for (int n = 2; pathExists(aside) || pathExists(aside + "-wal"); ++n)
        aside = path_ + ".damaged-" + utcStamp() + "-" + std::to_string(n);
    std::error_code ec;
    if (pathExists(path_)) {
        fs::rename(path_, aside, ec);
        if (ec) {
            lastError_ += "; cannot move it aside: " + ec.message();
            return false;
        }
    }
    // The side files belong to the damaged copy: a stale journal must never be replayed into the new file.
    for (const char* side : kSideFiles) {
        const std::string from = path_ + side;
        if (!pathExists(from)) continue;
        fs::rename(from, aside + side, ec);
        if (ec) {
            lastError_ += "; cannot move " + from + " aside: " + ec.message();
            return false;
        }
    }
    movedAside_.push_back(aside);
    lastError_ += "; moved it to " + aside + " and started an empty store";
    return true;
}

void KeyValueStore::recoverFromDamage(const std::string& what) {
    lastError_ = path_ + ": " + what;
    ++generation_;
    closeDatabase();
    if (!moveAside()) return;
    for (const auto& [k, v] : values_) pending_.insert(k);
    openDatabase();
}

bool KeyValueStore::ensureOpen() { return db_ || openDatabase(); }

// ---- writing --------------------------------------------------------------------------------------

bool KeyValueStore::writeOne(const std::string& key) {
    auto it = values_.find(key);
    sqlite3_stmt* st = it != values_.end() ? upsert_ : remove_;
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    sqlite3_bind_text(st, 1, key.data(), static_cast<int>(key.size()), SQLITE_TRANSIENT);
    if (it != values_.end()) {
        const Value& v = it->second;
        sqlite3_bind_int(st, 2, static_cast<int>(v.index()));
        switch (v.index()) {
            case kBool: sqlite3_bind_int64(st, 3, std::get<bool>(v) ? 1 : 0); break;
            case kInteger: sqlite3_bind_int64(st, 3, std::get<std::int64_t>(v)); break;
            case kDouble: sqlite3_bind_double(st, 3, std::get<double>(v)); break;
            default: {
                const auto& s = std::get<std::string>(v);
                sqlite3_bind_text(st, 3, s.data(), static_cast<int>(s.size()), SQLITE_TRANSIENT);
            }
        }
    }
    const int rc = sqlite3_step(st);
    sqlite3_reset(st);
    if (rc == SQLITE_DONE) return true;
    if (isDamage(rc)) {
        recoverFromDamage(std::string("damage found while writing: ") + sqlite3_errstr(rc));
    } else {
        noteError("cannot write \"" + key + "\"", rc);
    }
    return false;
}

// Writes every outstanding key in one transaction; true when nothing is outstanding afterwards.
bool KeyValueStore::writePending() {
    // Damage recovery reopens a fresh file and re-queues every key, so one more round finishes the job.
    for (int round = 0; round < 2; ++round) {
        if (pending_.empty()) return true;
        if (!ensureOpen()) return false;
        const unsigned generation = generation_;
        const bool batch = pending_.size() > 1;
        if (batch) {
            const int rc = sqlite3_exec(db_, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
            if (isDamage(rc)) { recoverFromDamage(std::string("damage found while writing: ") + sqlite3_errstr(rc)); continue; }
            if (rc != SQLITE_OK) { noteError("cannot start a write", rc); return false; }
        }
        const std::vector<std::string> keys(pending_.begin(), pending_.end());
        bool failed = false;
        for (const auto& key : keys)
            if (!writeOne(key)) { failed = true; break; }
        if (generation_ != generation) continue;
        if (failed) {
            if (batch) sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
            return false;
        }
        if (batch) {
            const int rc = sqlite3_exec(db_, "COMMIT", nullptr, nullptr, nullptr);
            if (isDamage(rc)) { recoverFromDamage(std::string("damage found while committing: ") + sqlite3_errstr(rc)); continue; }
            if (rc != SQLITE_OK) {
                noteError("cannot commit", rc);
                sqlite3_exec(db_, "ROLLBACK", nullptr, nullptr, nullptr);
                return false;
            }
        }
        pending_.clear();
        return true;
    }
    return pending_.empty();
}

// Commits what is outstanding and notes a change between saving and not saving for the log.
bool KeyValueStore::commitOutstanding() {
    const bool ok = writePending();
    if (ok && !directorySynced_ && db_) {
        // The file's own directory entry has to reach the disk once, or a new store could vanish.
        const std::string dir = fs::path(path_).parent_path().empty() ? "." : fs::path(path_).parent_path().string();
        const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd >= 0) {
            ::fsync(fd);
            ::close(fd);
        }
        directorySynced_ = true;
    }
    if (!ok && !writeFailing_) {
        writeFailing_ = true;
        logNote_ = "progress is not being saved: " + lastError_;
    } else if (ok && writeFailing_) {
        writeFailing_ = false;
        logNote_ = path_ + ": progress is being saved again";
    }
    return ok;
}

void KeyValueStore::logOutside(std::unique_lock<std::mutex>& lock) {
    if (logNote_.empty()) return;
    const std::string note = std::move(logNote_);
    logNote_.clear();
    lock.unlock();
    WarningLog::warn(note);
}

bool KeyValueStore::set(const std::string& key, Value value) {
    std::unique_lock<std::mutex> lock(mutex_);
    values_[key] = std::move(value);
    if (path_.empty()) return true;
    pending_.insert(key);
    if (transactionDepth_ > 0) return true;
    const bool ok = commitOutstanding();
    logOutside(lock);
    return ok;
}

bool KeyValueStore::erase(const std::string& key) {
    std::unique_lock<std::mutex> lock(mutex_);
    values_.erase(key);
    if (path_.empty()) return true;
    // Queued even when we hold no value: the file may still have one we never managed to load.
    pending_.insert(key);
    if (transactionDepth_ > 0) return true;
    const bool ok = commitOutstanding();
    logOutside(lock);
    return ok;
}

KeyValueStore::Transaction::Transaction(KeyValueStore& store) : store_(store) {
    std::lock_guard<std::mutex> lock(store_.mutex_);
    ++store_.transactionDepth_;
}

KeyValueStore::Transaction::~Transaction() { store_.endTransaction(); }

void KeyValueStore::endTransaction() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (--transactionDepth_ > 0 || path_.empty() || pending_.empty()) return;
    commitOutstanding();
    logOutside(lock);
}

bool KeyValueStore::inTransaction() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return transactionDepth_ > 0;
}

bool KeyValueStore::flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (path_.empty()) return true;
    if (transactionDepth_ > 0) return !writeFailing_ && (db_ || ensureOpen());
    const bool ok = flushNow();
    logOutside(lock);
    return ok;
}

bool KeyValueStore::flushNow() {
    for (int round = 0; round < 2; ++round) {
        if (!commitOutstanding()) return false;
        if (walMode_) {
            // A completed checkpoint syncs the journal, copies it into the database file and syncs that.
            // PASSIVE leaves the journal's size alone (the next write reuses it from the start), which
            // spares the file-size change a truncation would add to every flush.
            sqlite3_stmt* st = nullptr;
            int rc = sqlite3_prepare_v2(db_, "PRAGMA wal_checkpoint(PASSIVE)", -1, &st, nullptr);
            bool busy = false;
            if (rc == SQLITE_OK) {
                rc = sqlite3_step(st);
                if (rc == SQLITE_ROW) {
                    busy = sqlite3_column_int(st, 0) != 0 || sqlite3_column_int(st, 2) < sqlite3_column_int(st, 1);
                    rc = SQLITE_OK;
                }
            }
            sqlite3_finalize(st);
            if (isDamage(rc)) {
                recoverFromDamage(std::string("damage found while flushing: ") + sqlite3_errstr(rc));
                continue;
            }
            if (rc != SQLITE_OK || busy) {
                noteError(busy ? "the flush could not complete: the store is busy" : "cannot flush", rc);
                return false;
            }
        }
        return true;
    }
    return false;
}

// ---- reading --------------------------------------------------------------------------------------

std::optional<KeyValueStore::Value> KeyValueStore::lookup(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

bool KeyValueStore::has(const std::string& key) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return values_.count(key) != 0;
}

std::vector<std::string> KeyValueStore::keys() const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<std::string> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back(k);
    return out;
}

bool KeyValueStore::getBool(const std::string& key, bool defaultValue) const {
    auto v = lookup(key);
    if (!v) return defaultValue;
    return asBool(*v).value_or(defaultValue);
}

int KeyValueStore::getInt(const std::string& key, int defaultValue) const {
    auto v = lookup(key);
    if (!v) return defaultValue;
    auto i = asInt64(*v);
    if (!i) return defaultValue;
    return static_cast<int>(std::clamp<std::int64_t>(*i, INT_MIN, INT_MAX));
}

std::int64_t KeyValueStore::getInt64(const std::string& key, std::int64_t defaultValue) const {
    auto v = lookup(key);
    if (!v) return defaultValue;
    return asInt64(*v).value_or(defaultValue);
}

float KeyValueStore::getFloat(const std::string& key, float defaultValue) const {
    auto v = lookup(key);
    if (!v) return defaultValue;
    auto d = asDouble(*v);
    return d ? static_cast<float>(*d) : defaultValue;
}

double KeyValueStore::getDouble(const std::string& key, double defaultValue) const {
    auto v = lookup(key);
    if (!v) return defaultValue;
    return asDouble(*v).value_or(defaultValue);
}

std::string KeyValueStore::getString(const std::string& key, const std::string& defaultValue) const {
    auto v = lookup(key);
    if (!v) return defaultValue;
    return asString(*v);
}

// ---- state ----------------------------------------------------------------------------------------

std::string KeyValueStore::path() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return path_;
}

bool KeyValueStore::isPersistent() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return db_ != nullptr && pending_.empty();
}

std::vector<std::string> KeyValueStore::movedAside() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return movedAside_;
}

std::string KeyValueStore::lastError() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return lastError_;
}

bool KeyValueStore::isSaving() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return path_.empty() || (db_ != nullptr && !writeFailing_);
}

// ---- the process-wide store -----------------------------------------------------------------------

namespace {
std::mutex g_activeMutex;
std::shared_ptr<KeyValueStore>& activeHolder() {
    // Never destroyed, so that code running during process exit still finds the store.
    static auto* holder = new std::shared_ptr<KeyValueStore>();
    return *holder;
}
}  // namespace

std::shared_ptr<KeyValueStore> KeyValueStore::active() {
    std::lock_guard<std::mutex> lock(g_activeMutex);
    auto& holder = activeHolder();
    if (!holder) {
        const std::string dir = FileSystem::instance().writablePath();
        holder = dir.empty() ? std::make_shared<KeyValueStore>()
                             : std::make_shared<KeyValueStore>((fs::path(dir) / kFileName).string());
    }
    return holder;
}

void KeyValueStore::setActive(std::shared_ptr<KeyValueStore> store) {
    std::lock_guard<std::mutex> lock(g_activeMutex);
    activeHolder() = std::move(store);
}

}  // namespace eng
