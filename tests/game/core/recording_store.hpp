#pragma once
// A memory store that logs every write and flush, installed as the process store for a test.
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
    std::vector<Write> writes;
    std::vector<size_t> flush_at;  // writes logged when each flush came
    long cut_at = -1;              // write number at which the "device" stops (throws)

    void clear_log() {
        writes.clear();
        flush_at.clear();
    }
    std::set<std::string> written_keys() const {
        std::set<std::string> out;
        for (const auto& w : writes) out.insert(w.key);
        return out;
    }
    // Fill memory without logging (a state written by an earlier run).
    void preload(const std::string& key, engine::StoredValue v) { load(key, std::move(v)); }

protected:
    void persist(const std::string& key, const engine::StoredValue& value) override {
        if (cut_at >= 0 && static_cast<long>(writes.size()) == cut_at) throw StoreCut{};
        writes.push_back({key, value});
    }
    bool commit(std::string*) override {
        flush_at.push_back(writes.size());
        return true;
    }
};

inline RecordingStore& use_recording_store() {
    auto s = std::make_unique<RecordingStore>();
    auto& ref = *s;
    engine::set_store(std::move(s));
    return ref;
}

}  // namespace ril_test
