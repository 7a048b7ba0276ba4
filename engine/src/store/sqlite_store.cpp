// The save file: SQLite in WAL mode. Every value is loaded into memory at open; sets mark keys
// dirty and flush() writes the dirty keys in one transaction, so a save on disk is always a whole
// flush, never a part of one. Keys and values are bound as parameters.
#include <sqlite3.h>
#include <sys/stat.h>

#include <cstdio>
#include <set>

#include "engine/log.hpp"
#include "store/cached_store.hpp"

namespace engine {

namespace {

constexpr int kApplicationId = 0x52696c31;  // "Ril1": marks the file as our store

struct Stmt {
    sqlite3_stmt* s = nullptr;
    ~Stmt() { sqlite3_finalize(s); }
};

bool exec(sqlite3* db, const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK; }

bool exists(const std::string& path) {
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

class SqliteStore final : public CachedStore {
public:
    ~SqliteStore() override {
        commit();
        sqlite3_finalize(upsert_.s);
        upsert_.s = nullptr;
        if (db_) sqlite3_close(db_);
    }

    // Opens and loads the file; on failure *why says what went wrong and the store is unusable.
    // *not_a_store tells a foreign or damaged file from one that cannot be opened at all.
    bool open(const std::string& path, std::string* why, bool* not_a_store) {
        *not_a_store = false;
        path_ = path;
        int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX,
                                 nullptr);
        if (rc != SQLITE_OK) {
            *why = db_ ? sqlite3_errmsg(db_) : "out of memory";
            return false;
        }
        sqlite3_busy_timeout(db_, 2000);
        if (!check_and_prepare(why, not_a_store)) return false;
        return load_all(why, not_a_store);
    }

protected:
    void persist(const std::string& key, const StoredValue&) override { dirty_.insert(key); }

    void commit() override {
        if (dirty_.empty() || !db_) return;
        if (!exec(db_, "BEGIN IMMEDIATE")) {
            log("store %s: cannot begin: %s", path_.c_str(), sqlite3_errmsg(db_));
            return;  // keys stay dirty; the next flush tries again
        }
        for (const auto& key : dirty_) {
            if (!write_row(key)) {
                log("store %s: write failed: %s", path_.c_str(), sqlite3_errmsg(db_));
                exec(db_, "ROLLBACK");
                return;
            }
        }
        if (!exec(db_, "COMMIT")) {
            log("store %s: commit failed: %s", path_.c_str(), sqlite3_errmsg(db_));
            exec(db_, "ROLLBACK");
            return;
        }
        dirty_.clear();
    }

private:
    bool check_and_prepare(std::string* why, bool* not_a_store) {
        // Reading the header is the first thing that fails on a file that is not a database.
        int app_id = 0;
        {
            Stmt st;
            int rc = sqlite3_prepare_v2(db_, "PRAGMA application_id", -1, &st.s, nullptr);
            if (rc == SQLITE_OK) rc = sqlite3_step(st.s);
            if (rc != SQLITE_ROW) {
                *why = sqlite3_errmsg(db_);
                *not_a_store = rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
                return false;
            }
            app_id = sqlite3_column_int(st.s, 0);
        }
        bool has_table = false;
        {
            Stmt t;
            if (sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_schema WHERE type='table' AND name='kv'", -1, &t.s,
                                   nullptr) != SQLITE_OK) {
                *why = sqlite3_errmsg(db_);
                *not_a_store = true;
                return false;
            }
            int r = sqlite3_step(t.s);
            if (r != SQLITE_ROW && r != SQLITE_DONE) {
                *why = sqlite3_errmsg(db_);
                *not_a_store = true;
                return false;
            }
            has_table = r == SQLITE_ROW;
        }
        bool has_any_table = false;
        {
            Stmt t;
            sqlite3_prepare_v2(db_, "SELECT 1 FROM sqlite_schema LIMIT 1", -1, &t.s, nullptr);
            has_any_table = t.s && sqlite3_step(t.s) == SQLITE_ROW;
        }
        if (app_id != kApplicationId && (app_id != 0 || has_any_table)) {
            *why = "a database of another kind";
            *not_a_store = true;
            return false;
        }
        if (!exec(db_, "PRAGMA journal_mode=WAL") || !exec(db_, "PRAGMA synchronous=NORMAL")) {
            *why = sqlite3_errmsg(db_);
            return false;
        }
        if (!has_table) {
            char sql[160];
            std::snprintf(sql, sizeof sql, "PRAGMA application_id=%d", kApplicationId);
            if (!exec(db_, "BEGIN") || !exec(db_, sql) ||
                !exec(db_,
                      "CREATE TABLE kv(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID") ||
                !exec(db_, "COMMIT")) {
                *why = sqlite3_errmsg(db_);
                exec(db_, "ROLLBACK");
                return false;
            }
        }
        if (sqlite3_prepare_v3(db_,
                               "INSERT INTO kv(key, type, value) VALUES(?1, ?2, ?3) "
                               "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
                               -1, SQLITE_PREPARE_PERSISTENT, &upsert_.s, nullptr) != SQLITE_OK) {
            *why = sqlite3_errmsg(db_);
            *not_a_store = true;
            return false;
        }
        return true;
    }

    bool load_all(std::string* why, bool* not_a_store) {
        Stmt st;
        if (sqlite3_prepare_v2(db_, "SELECT key, type, value FROM kv", -1, &st.s, nullptr) != SQLITE_OK) {
            *why = sqlite3_errmsg(db_);
            *not_a_store = true;
            return false;
        }
        int rc;
        while ((rc = sqlite3_step(st.s)) == SQLITE_ROW) {
            const auto* k = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 0));
            std::string key(k ? k : "", static_cast<std::size_t>(sqlite3_column_bytes(st.s, 0)));
            int type = sqlite3_column_int(st.s, 1);
            switch (static_cast<ValueType>(type)) {
                case ValueType::Int: load(std::move(key), sqlite3_column_int(st.s, 2)); break;
                case ValueType::Float: load(std::move(key), static_cast<float>(sqlite3_column_double(st.s, 2))); break;
                case ValueType::Bool: load(std::move(key), sqlite3_column_int(st.s, 2) != 0); break;
                case ValueType::Double: load(std::move(key), sqlite3_column_double(st.s, 2)); break;
                case ValueType::String: {
                    const auto* v = reinterpret_cast<const char*>(sqlite3_column_text(st.s, 2));
                    load(std::move(key), std::string(v ? v : "", static_cast<std::size_t>(sqlite3_column_bytes(st.s, 2))));
                    break;
                }
                default: log("store %s: key %s has unknown type %d, skipped", path_.c_str(), key.c_str(), type);
            }
        }
        if (rc != SQLITE_DONE) {
            *why = sqlite3_errmsg(db_);
            *not_a_store = rc == SQLITE_CORRUPT || rc == SQLITE_NOTADB;
            return false;
        }
        return true;
    }

    bool write_row(const std::string& key) {
        sqlite3_stmt* s = upsert_.s;
        sqlite3_reset(s);
        sqlite3_bind_text(s, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        const StoredValue* v = value_of(key);
        if (!v) return true;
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
    Stmt upsert_;
    std::string path_;
    std::set<std::string, std::less<>> dirty_;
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

std::unique_ptr<Store> open_sqlite_store(const std::string& path, std::string* message) {
    std::string why;
    bool not_a_store = false;
    {
        auto s = std::make_unique<SqliteStore>();
        if (s->open(path, &why, &not_a_store)) return s;
    }
    if (!not_a_store) {
        if (message) *message = "cannot open the store " + path + ": " + why;
        log("cannot open the store %s: %s", path.c_str(), why.c_str());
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
        if (message) *message = "cannot start a fresh store " + path + ": " + why2;
        return nullptr;
    }
    std::string msg = path + " was not a store (" + why + "); kept it as " + aside + " and started a fresh store";
    log("%s", msg.c_str());
    if (message) *message = msg;
    return fresh;
}

}  // namespace engine
