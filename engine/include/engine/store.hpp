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
    // Commits every write not yet committed; a set of the value a key already holds is no write,
    // and a flush with nothing to write commits nothing. Inside a batch it joins the batch.
    virtual void flush() = 0;
    // Number of flush() calls so far (tests check that groups of writes are flushed).
    virtual long flush_count() const = 0;
    // Number of commits made so far: flushes and batches that had something to write.
    virtual long commit_count() const = 0;
    // Batches nest; use StoreBatch rather than these.
    virtual void begin_batch() = 0;
    virtual void end_batch() = 0;
    virtual int batch_depth() const = 0;
    // Commits what the open batch holds so far and keeps it open: an action that must wait on
    // the player (a message box) stores what it did before the wait.
    virtual void commit_open_batch() = 0;
    // Every key, sorted, with its type and printable value.
    virtual std::vector<StoreEntry> entries() const = 0;
};

// One action stored whole: the flushes made while a batch lives join it, and the outermost batch
// commits once, when it ends, what they would have committed. A batch only lives on the stack of
// the call that makes the action, so it ends before control goes back to the frame loop (which
// checks it) and no commit waits on the player. The director holds one over each frame and each
// touch, so whatever one event makes the game do is one commit.
class StoreBatch {
public:
    explicit StoreBatch(Store& s);
    StoreBatch();  // on the process store, whichever it is when the batch ends
    ~StoreBatch();
    StoreBatch(const StoreBatch&) = delete;
    StoreBatch& operator=(const StoreBatch&) = delete;
    static void* operator new(std::size_t) = delete;
    static void* operator new[](std::size_t) = delete;

private:
    Store* store_;  // null: the process store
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
// Opening a save commits nothing; `to_read` opens it only to be read (a look at it): its bytes
// stay as they are, a missing file is not made (no keys), and a write is refused at flush. A file
// that is not a store is set aside all the same, and *kept_as names where.
std::unique_ptr<Store> open_sqlite_store(const std::string& path, std::string* message = nullptr,
                                         StoreFault* fault = nullptr, bool to_read = false,
                                         std::string* kept_as = nullptr);

// The process-wide store the game reads and writes. Starts as a memory store.
Store& store();
void set_store(std::unique_ptr<Store> s);

const char* value_type_name(ValueType t);

// Called the first time a store's flush cannot be written (a full disk, a failing device). The
// writes stay in memory and every later flush tries them again; the listener hears of each store
// once, so the player is told once.
void set_store_failure_listener(std::function<void(const std::string& why)> listener);

}  // namespace engine
