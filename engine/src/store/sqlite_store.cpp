// The save file: SQLite in WAL mode. Every value is loaded into memory at open; sets mark keys
// dirty and flush() writes the dirty keys in one transaction, so the save on disk is always made of
// whole flushes, never a part of one. Keys and values are always bound as parameters.
#include <sqlite3.h>
#include <sys/stat.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <cstdio>
#include <set>

#include "engine/log.hpp"
#include "store/cached_store.hpp"
#include "store/sqlite_open.hpp"

namespace engine {

namespace {

constexpr int kApplicationId = 0x52696c31;  // "Ril1": marks the file as our store
constexpr int kPageSize = 1024;

bool g_read_only = false;

struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// A path as the file name of an SQLite URI.
std::string uri_path(const std::string& path) {
    std::string out;
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#' || c == ' ') {
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", static_cast<unsigned char>(c));
            out += hex;
        } else {
            out += c;
        }
    }
    return out;
}

// Two tables: kv holds the folded state, log the writes since the last fold, appended in order.
// A flush appends its dirty keys to log, which touches a page or two however the keys are spread;
// once log is long it is folded into kv inside the same transaction.
class SqliteStore final : public CachedStore {
public:
    ~SqliteStore() override {
        commit(nullptr);
        for (Stmt* st : {&append_, &upsert_, &begin_, &commit_}) {
            sqlite3_finalize(st->s);
            st->s = nullptr;
        }
        if (db_) sqlite3_close(db_);
    }

    // Opens and loads the file; on failure *why says what went wrong and the store is unusable.
    // *not_a_store tells a foreign or damaged file from one that cannot be opened at all. `look`
    // opens it only to be read: nothing of the file changes.
    bool open(const std::string& path, std::string* why, bool* not_a_store, bool look = false) {
        *not_a_store = false;
        path_ = path;
        look_ = look;
        const int mode = g_read_only || look ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        // A look at a save with no log beside it reads the file alone, making nothing beside it;
        // with a log (a running game's, or one a crash left) it reads both, through the shared
        // index a reader keeps beside them, and leaves the log for the game to fold.
        const bool logged = exists(path + "-wal");
        const std::string name = look && !logged ? "file:" + uri_path(path) + "?immutable=1" : path;
        int rc = sqlite3_open_v2(name.c_str(), &db_, mode | SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_URI, nullptr);
        if (rc != SQLITE_OK) {
            *why = db_ ? failure() : "out of memory";
            return false;
        }
        // A file it may not write would take every later write for a full disk's: refused here.
        if (!look && sqlite3_db_readonly(db_, "main") == 1) {
            *why = "the file cannot be written";
            fault_ = StoreFault::Unwritable;
            return false;
        }
        sqlite3_busy_timeout(db_, 2000);
        if (!check_and_prepare(why, not_a_store)) return false;
        if (look_ && empty_) return true;  // a database with nothing in it yet holds no keys
        if (!load_all(why, not_a_store)) return false;
        if (!look_ && fold_due(log_rows_)) {
            if (step_once(begin_.s) && fold() && step_once(commit_.s)) {
                after_fold();
            } else {
                exec(db_, "ROLLBACK");  // the log stays; every value is already in memory
                log("store %s: fold failed: %s", path_.c_str(), sqlite3_errmsg(db_));
            }
        }
        return true;
    }

    // Why the last open failed.
    StoreFault fault() const { return fault_; }

protected:
    void persist(const std::string& key, const StoredValue&) override { dirty_.insert(key); }

    bool commit(std::string* why) override {
        if (dirty_.empty() || !db_) return true;
        if (look_) {
            if (why) *why = path_ + ": opened only to be read";
            return false;
        }
        auto failed = [&](const char* what, bool rollback) {
            std::string msg = std::string(what) + ": " + sqlite3_errmsg(db_);
            log("store %s: %s", path_.c_str(), msg.c_str());
            if (rollback) exec(db_, "ROLLBACK");  // everything of this flush stays dirty for the next one
            if (why) *why = path_ + ": " + msg;
            return false;
        };
        if (!step_once(begin_.s)) return failed("cannot begin", false);
        long rows = log_rows_;
        for (const auto& key : dirty_) {
            if (!append(key)) return failed("write failed", true);
            ++rows;
        }
        for (const auto& key : dirty_) logged_.insert(key);
        bool folded = fold_due(rows);
        if ((folded && !fold()) || !step_once(commit_.s)) return failed("commit failed", true);
        log_rows_ = rows;
        if (folded) after_fold();
        dirty_.clear();
        return true;
    }

private:
    static constexpr long kFoldAt = 4096;

    // The database's message for a failed open, its kind kept before a later call replaces it.
    std::string failure() {
        const int code = sqlite3_errcode(db_);
        fault_ = code == SQLITE_BUSY || code == SQLITE_LOCKED ? StoreFault::InUse
                 : code == SQLITE_READONLY                    ? StoreFault::Unwritable
                                                              : StoreFault::Other;
        return sqlite3_errmsg(db_);
    }

    // Folding costs about one write per key of the whole state, so it waits until the log is
    // several times that long: a flush stays a handful of appends on average.
    bool fold_due(long rows) const {
        return rows >= std::max<long>(kFoldAt, 4 * static_cast<long>(kv_rows_ + logged_.size()));
    }

    void after_fold() {
        log_rows_ = 0;
        kv_rows_ += logged_.size();  // an upper bound: some keys were in kv already
        logged_.clear();
    }

    static bool step_once(sqlite3_stmt* s) {
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        return rc == SQLITE_DONE;
    }

    bool check_and_prepare(std::string* why, bool* not_a_store) {
        // Reading the header is the first thing that fails on a file that is not a database.
        int app_id = 0;
        {
            Stmt st;
            int rc = sqlite3_prepare_v2(db_, "PRAGMA application_id", -1, &st.s, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(st.s);
            if (rc != SQLITE_ROW) {
                *why = failure();
                *not_a_store = rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
                return false;
            }
            app_id = sqlite3_column_int(st.s, 0);
        }
        int tables = 0;
        {
            Stmt t;
            if (sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema", -1, &t.s, nullptr) != SQLITE_OK ||
                sqlite3_step(t.s) != SQLITE_ROW) {
                *why = failure();
                *not_a_store = true;
                return false;
            }
            tables = sqlite3_column_int(t.s, 0);
        }
        if (app_id != kApplicationId && (app_id != 0 || tables > 0)) {
            *why = "a database of another kind";
            *not_a_store = true;
            return false;
        }
        // Ours, but without its tables: damaged. Making them afresh would lose what is left of it.
        const bool made = app_id == kApplicationId && has_tables();
        if (app_id == kApplicationId && !made) {
            *why = "its tables are missing";
            *not_a_store = true;
            return false;
        }
        if (look_) {
            empty_ = tables == 0;
            return true;
        }
        use_small_pages(tables > 0);
        // WAL: a commit is one append to the log file, and a crash at any point leaves the last
        // whole commit. synchronous=NORMAL: a commit is in the system's hands when flush returns,
        // so it outlives the process; the log is synced at each checkpoint and the system writes
        // it out within seconds, so the power going can take the last few commits but never
        // leaves half of one. A sync at every commit (FULL) would write each 1 KiB commit as a
        // whole device page and stall every action on it (the route wrote 4 times the bytes).
        // Exclusive locking: the save belongs to this process alone.
        if (!exec(db_, "PRAGMA locking_mode=EXCLUSIVE") || !exec(db_, "PRAGMA journal_mode=WAL") ||
            !exec(db_, "PRAGMA synchronous=NORMAL")) {
            *why = failure();
            *not_a_store = sqlite3_errcode(db_) == SQLITE_NOTADB || sqlite3_errcode(db_) == SQLITE_CORRUPT;
            return false;
        }
        char sql[64];
        std::snprintf(sql, sizeof sql, "PRAGMA application_id=%d", kApplicationId);
        // A save made before is opened as it is: a commit here would change its bytes for nothing.
        if (!made && (!exec(db_, "BEGIN") || !exec(db_, sql) ||
            !exec(db_, "CREATE TABLE IF NOT EXISTS kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) "
                       "WITHOUT ROWID") ||
            !exec(db_, "CREATE TABLE IF NOT EXISTS log(seq INTEGER PRIMARY KEY, key TEXT NOT NULL, "
                       "type INTEGER NOT NULL, value)") ||
            !exec(db_, "COMMIT"))) {
            *why = failure();
            *not_a_store = sqlite3_errcode(db_) == SQLITE_CORRUPT;
            exec(db_, "ROLLBACK");
            return false;
        }
        const struct {
            Stmt* stmt;
            const char* sql;
        } statements[] = {
            {&append_, "INSERT INTO log(key, type, value) VALUES(?1, ?2, ?3)"},
            {&upsert_,
             "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
             "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value"},
            {&begin_, "BEGIN IMMEDIATE"},
            {&commit_, "COMMIT"},
        };
        for (const auto& st : statements) {
            if (sqlite3_prepare_v3(db_, st.sql, -1, SQLITE_PREPARE_PERSISTENT, &st.stmt->s, nullptr) != SQLITE_OK) {
                *why = failure();
                *not_a_store = true;
                return false;
            }
        }
        return true;
    }

    // A commit appends every page it changes to the log, and an action changes a row or a few
    // of the log table: small pages keep each commit small. A save made with larger pages is
    // copied over once (VACUUM runs under the rollback journal: a crash leaves the old file).
    void use_small_pages(bool has_content) {
        int size = 0;
        {
            Stmt st;
            if (sqlite3_prepare_v2(db_, "PRAGMA page_size", -1, &st.s, nullptr) == SQLITE_OK &&
                sqlite3_step(st.s) == SQLITE_ROW)
                size = sqlite3_column_int(st.s, 0);
        }
        if (size == kPageSize) return;
        char sql[64];
        std::snprintf(sql, sizeof sql, "PRAGMA page_size=%d", kPageSize);
        if (!exec(db_, "PRAGMA journal_mode=DELETE") || !exec(db_, sql) || (has_content && !exec(db_, "VACUUM")))
            log("store %s: keeps its pages of %d bytes: %s", path_.c_str(), size, sqlite3_errmsg(db_));
    }

    bool has_tables() {
        Stmt t;
        return sqlite3_prepare_v2(db_, "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('kv', 'log')",
                                  -1, &t.s, nullptr) == SQLITE_OK &&
               sqlite3_step(t.s) == SQLITE_ROW && sqlite3_column_int(t.s, 0) == 2;
    }

    // A value edited into a number its type cannot hold, or into no number at all, is damaged: it
    // is left out, so the key reads as its default, as a value of an unknown type is.
    void load_row(sqlite3_stmt* st, bool from_log) {
        const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 0)));
        if (from_log) logged_.insert(key);
        int type = sqlite3_column_int(st, 1);
        auto damaged = [&](const char* what) {
            const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
            log("store %s: key %s holds %s (%s), read as its default", path_.c_str(), key.c_str(), v ? v : "nothing",
                what);
            unload(key);
        };
        switch (type) {
            case static_cast<int>(ValueType::Int):
            case static_cast<int>(ValueType::Bool): {
                if (sqlite3_column_type(st, 2) != SQLITE_INTEGER) return damaged("not a whole number");
                const sqlite3_int64 n = sqlite3_column_int64(st, 2);
                if (type == static_cast<int>(ValueType::Bool)) {
                    if (n != 0 && n != 1) return damaged("not 0 or 1");
                    load(std::move(key), n != 0);
                } else {
                    if (n < INT_MIN || n > INT_MAX) return damaged("out of range");
                    load(std::move(key), static_cast<int>(n));
                }
                break;
            }
            case static_cast<int>(ValueType::Float):
            case static_cast<int>(ValueType::Double): {
                const int t = sqlite3_column_type(st, 2);
                if (t != SQLITE_FLOAT && t != SQLITE_INTEGER) return damaged("not a number");
                const double d = sqlite3_column_double(st, 2);
                if (type == static_cast<int>(ValueType::Double)) {
                    load(std::move(key), d);
                } else {
                    if (std::isfinite(d) && std::fabs(d) > static_cast<double>(FLT_MAX)) return damaged("out of range");
                    load(std::move(key), static_cast<float>(d));
                }
                break;
            }
            case static_cast<int>(ValueType::String): {
                const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
                load(std::move(key), std::string(v ? v : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 2))));
                break;
            }
            default: notice("store %s: key %s has unknown type %d, skipped", path_.c_str(), key.c_str(), type);
        }
    }

    bool load_table(const char* sql, bool from_log, long* rows, std::string* why, bool* not_a_store) {
        Stmt st;
        if (sqlite3_prepare_v2(db_, sql, -1, &st.s, nullptr) != SQLITE_OK) {
            *why = failure();
            *not_a_store = true;
            return false;
        }
        int rc;
        while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
            load_row(st.s, from_log);
            ++*rows;
        }
        if (rc != SQLITE_DONE) {
            *why = failure();
            *not_a_store = rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
            return false;
        }
        return true;
    }

    bool load_all(std::string* why, bool* not_a_store) {
        long kv_rows = 0;
        log_rows_ = 0;
        bool ok = load_table("SELECT key, type, value FROM kv", false, &kv_rows, why, not_a_store) &&
                  load_table("SELECT key, type, value FROM log ORDER BY seq", true, &log_rows_, why, not_a_store);
        kv_rows_ = static_cast<std::size_t>(kv_rows);
        return ok;
    }

    // Inside a transaction: every key written to log since the last fold goes to kv with its
    // value in memory (its latest), and log is emptied.
    bool fold() {
        for (const auto& key : logged_) {
            if (!write(upsert_.s, key)) return false;
        }
        return exec(db_, "DELETE FROM log");
    }

    bool append(const std::string& key) { return write(append_.s, key); }

    bool write(sqlite3_stmt* s, const std::string& key) {
        const StoredValue* v = value_of(key);
        if (!v) return true;
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_int(s, 2, static_cast<int>(type_of(*v)));
        switch (v->index()) {
            case 0: sqlite3_bind_int(s, 3, std::get<int>(*v)); break;
            case 1: sqlite3_bind_double(s, 3, static_cast<double>(std::get<float>(*v))); break;
            case 2: sqlite3_bind_int(s, 3, std::get<bool>(*v) ? 1 : 0); break;
            case 3: {
                const auto& str = std::get<std::string>(*v);
                sqlite3_bind_text(s, 3, str.data(), static_cast<int>(str.size()), SQLITE_STATIC);
                break;
            }
            default: sqlite3_bind_double(s, 3, std::get<double>(*v)); break;
        }
        int rc = sqlite3_step(s);
        sqlite3_reset(s);
        sqlite3_clear_bindings(s);
        return rc == SQLITE_DONE;
    }

    sqlite3* db_ = nullptr;
    Stmt append_, upsert_, begin_, commit_;
    std::string path_;
    std::set<std::string, std::less<>> dirty_;
    std::set<std::string, std::less<>> logged_;  // keys in log, not yet folded into kv
    long log_rows_ = 0;
    std::size_t kv_rows_ = 0;
    StoreFault fault_ = StoreFault::None;
    bool look_ = false;   // opened only to be read
    bool empty_ = false;  // (to be read) a database without tables yet
};

// Moves a file that is not a store (and its journal files) out of the way: "<path>.corrupt-<n>".
std::string rename_aside(const std::string& path) {
    for (int n = 1; n < 10000; ++n) {
        std::string target = path + ".corrupt-" + std::to_string(n);
        if (exists(target)) continue;
        if (std::rename(path.c_str(), target.c_str()) != 0) return {};
        for (const char* suffix : {"-wal", "-shm", "-journal"}) {
            std::string side = path + suffix;
            if (exists(side)) std::rename(side.c_str(), (target + suffix).c_str());
        }
        return target;
    }
    return {};
}

}  // namespace

void open_saves_read_only(bool on) { g_read_only = on; }

std::unique_ptr<Store> open_sqlite_store(const std::string& path, std::string* message, StoreFault* fault,
                                         bool to_read, std::string* kept_as) {
    std::string why;
    bool not_a_store = false;
    if (fault) *fault = StoreFault::None;
    if (to_read && !exists(path)) return make_memory_store();  // no save yet: no keys, and none made
    {
        auto s = std::make_unique<SqliteStore>();
        if (s->open(path, &why, &not_a_store, to_read)) return s;
        if (fault && !not_a_store) *fault = s->fault() == StoreFault::None ? StoreFault::Other : s->fault();
    }
    if (!not_a_store) {
        if (message) *message = "cannot open the store " + path + ": " + why;
        return nullptr;
    }
    std::string aside = rename_aside(path);
    if (aside.empty()) {
        if (message) *message = path + " is not a store (" + why + ") and cannot be moved aside";
        return nullptr;
    }
    auto fresh = std::make_unique<SqliteStore>();
    std::string why2;
    bool bad2 = false;
    if (!fresh->open(path, &why2, &bad2)) {
        if (fault) *fault = fresh->fault() == StoreFault::None ? StoreFault::Other : fresh->fault();
        if (message) *message = "cannot start a fresh store " + path + ": " + why2;
        return nullptr;
    }
    if (message) *message = path + " was not a store (" + why + "); kept it as " + aside + " and started a fresh store";
    if (kept_as) *kept_as = aside;
    return fresh;
}

}  // namespace engine
