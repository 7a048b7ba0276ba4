#pragma once
// The game's one save: a typed key-value store. Reads come from memory; writes are made durable
// by the backend, at the latest at flush().
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ValueType { Int, Float, Bool, String, Double };

struct StoreEntry {
    std::string key;
    ValueType type;
    std::string value;  // printable form
};

class Store {
public:
    virtual ~Store() = default;

    virtual int get_int(std::string_view key, int def = 0) const = 0;
    virtual float get_float(std::string_view key, float def = 0.0f) const = 0;
    virtual bool get_bool(std::string_view key, bool def = false) const = 0;
    virtual std::string get_string(std::string_view key, std::string_view def = {}) const = 0;
    virtual double get_double(std::string_view key, double def = 0.0) const = 0;

    virtual void set_int(std::string_view key, int value) = 0;
    virtual void set_float(std::string_view key, float value) = 0;
    virtual void set_bool(std::string_view key, bool value) = 0;
    virtual void set_string(std::string_view key, std::string_view value) = 0;
    virtual void set_double(std::string_view key, double value) = 0;

    virtual bool has(std::string_view key) const = 0;
    virtual void flush() = 0;
    // Number of flush() calls so far (tests check that groups of writes are flushed).
    virtual long flush_count() const = 0;
    // Every key, sorted, with its type and printable value.
    virtual std::vector<StoreEntry> entries() const = 0;
};

// A store that lives only in memory (tests, tools).
std::unique_ptr<Store> make_memory_store();

// Why a save could not be opened, as far as the file system and the database tell.
enum class StoreFault {
    None,
    Unwritable,  // the file itself may not be written (its mode, a read-only mount)
    InUse,       // another process holds the save
    Other,       // anything else: a full disk, a folder it may not write in, a failing device
};

// The game's save on disk: an SQLite file read whole at open, written through at every set and
// committed at flush (and at destruction). A file that is not a store is renamed aside to
// "<path>.corrupt-<n>" and a fresh store started; *message then says what happened. Returns null
// only when no store can be made at that path at all (e.g. the folder is not writable); *fault
// then says why. A save that may only be read is refused at open rather than failing later.
std::unique_ptr<Store> open_sqlite_store(const std::string& path, std::string* message = nullptr,
                                         StoreFault* fault = nullptr);

// The process-wide store the game reads and writes. Starts as a memory store.
Store& store();
void set_store(std::unique_ptr<Store> s);

const char* value_type_name(ValueType t);

// Called the first time a store's flush cannot be written (a full disk, a failing device). The
// writes stay in memory and every later flush tries them again; the listener hears of each store
// once, so the player is told once.
void set_store_failure_listener(std::function<void(const std::string& why)> listener);

}  // namespace engine
