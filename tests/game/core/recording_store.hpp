#pragma once
// A memory store that logs every write and flush, installed as the process store for a test.
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/store.hpp"
#include "store/cached_store.hpp"

namespace ril_test {

struct StoreCut : std::runtime_error {
    StoreCut() : std::runtime_error("store cut off") {}
};

class RecordingStore : public engine::CachedStore {
public:
    struct Write {
        std::string key;
        engine::StoredValue value;
    };
    std::vector<Write> writes;       // every set the game made, a value the key held already too
    std::vector<size_t> flush_at;    // writes logged when each flush came (inside a batch too)
    std::vector<size_t> commit_at;   // writes logged at each commit the store made
    long cut_at = -1;                // write number at which the "device" stops (throws)

    void clear_log() {
        writes.clear();
        flush_at.clear();
        commit_at.clear();
    }
    std::set<std::string> written_keys() const {
        std::set<std::string> out;
        for (const auto& w : writes) out.insert(w.key);
        return out;
    }
    // Fill memory without logging (a state written by an earlier run).
    void preload(const std::string& key, engine::StoredValue v) { load(key, std::move(v)); }

    void set_int(std::string_view k, int v) override { logged(k, v, [&] { CachedStore::set_int(k, v); }); }
    void set_float(std::string_view k, float v) override { logged(k, v, [&] { CachedStore::set_float(k, v); }); }
    void set_bool(std::string_view k, bool v) override { logged(k, v, [&] { CachedStore::set_bool(k, v); }); }
    void set_string(std::string_view k, std::string_view v) override {
        logged(k, std::string(v), [&] { CachedStore::set_string(k, v); });
    }
    void set_double(std::string_view k, double v) override { logged(k, v, [&] { CachedStore::set_double(k, v); }); }

    void flush() override {
        flush_at.push_back(writes.size());
        CachedStore::flush();
    }

protected:
    bool commit(std::string*) override {
        commit_at.push_back(writes.size());
        return true;
    }

private:
    template <class Set>
    void logged(std::string_view key, engine::StoredValue value, Set set) {
        if (cut_at >= 0 && static_cast<long>(writes.size()) == cut_at) throw StoreCut{};
        writes.push_back({std::string(key), std::move(value)});
        set();
    }
};

// What the save holds if the device stops right after write n of the log, for every n: the
// writes up to the last commit at or before it (writes made before the log began are not in it).
using SavedState = std::map<std::string, engine::StoredValue>;
inline std::vector<SavedState> states_if_stopped(const RecordingStore& s) {
    std::vector<SavedState> out;
    for (size_t n = 0; n <= s.writes.size(); ++n) {
        size_t durable = 0;
        for (size_t f : s.commit_at)
            if (f <= n) durable = f;
        SavedState st;
        for (size_t i = 0; i < durable; ++i) st[s.writes[i].key] = s.writes[i].value;
        out.push_back(std::move(st));
    }
    return out;
}
// An int or bool of a saved state, `def` when the state does not hold it.
inline int saved_int(const SavedState& st, const std::string& k, int def) {
    auto it = st.find(k);
    if (it == st.end()) return def;
    if (const int* v = std::get_if<int>(&it->second)) return *v;
    if (const bool* b = std::get_if<bool>(&it->second)) return *b ? 1 : 0;
    return def;
}

inline RecordingStore& use_recording_store() {
    auto s = std::make_unique<RecordingStore>();
    auto& ref = *s;
    engine::set_store(std::move(s));
    return ref;
}

}  // namespace ril_test
