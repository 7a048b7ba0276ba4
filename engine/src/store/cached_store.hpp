#pragma once
// Shared base of the stores: every value lives in memory; a backend persists the writes.
#include <map>
#include <string>
#include <variant>

#include "engine/store.hpp"

namespace engine {

using StoredValue = std::variant<int, float, bool, std::string, double>;

class CachedStore : public Store {
public:
    int get_int(std::string_view key, int def) const override;
    float get_float(std::string_view key, float def) const override;
    bool get_bool(std::string_view key, bool def) const override;
    std::string get_string(std::string_view key, std::string_view def) const override;
    double get_double(std::string_view key, double def) const override;

    void set_int(std::string_view key, int value) override { put(key, value); }
    void set_float(std::string_view key, float value) override { put(key, value); }
    void set_bool(std::string_view key, bool value) override { put(key, value); }
    void set_string(std::string_view key, std::string_view value) override { put(key, std::string(value)); }
    void set_double(std::string_view key, double value) override { put(key, value); }

    bool has(std::string_view key) const override;
    void flush() override;
    long flush_count() const override { return flushes_; }
    long commit_count() const override { return commits_; }
    void begin_batch() override { ++depth_; }
    void end_batch() override;
    int batch_depth() const override { return depth_; }
    void commit_open_batch() override;
    std::vector<StoreEntry> entries() const override;

    static ValueType type_of(const StoredValue& v) { return static_cast<ValueType>(v.index()); }
    static std::string printable(const StoredValue& v);

protected:
    // Backend hooks: a value was written (already in memory) / there are writes to commit.
    virtual void persist(const std::string& /*key*/, const StoredValue& /*value*/) {}
    // False (with *why) when the writes could not be made durable; they stay pending.
    virtual bool commit(std::string* /*why*/) { return true; }
    // Loading from a backend fills memory without persisting again.
    void load(std::string key, StoredValue value) { values_[std::move(key)] = std::move(value); }
    // A damaged value loaded after an earlier one of the same key: the key reads as its default.
    void unload(std::string_view key) {
        if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
    }
    const StoredValue* value_of(std::string_view key) const { return find(key); }

private:
    void put(std::string_view key, StoredValue value);
    const StoredValue* find(std::string_view key) const;
    void commit_pending();

    std::map<std::string, StoredValue, std::less<>> values_;
    long flushes_ = 0;
    long commits_ = 0;
    int depth_ = 0;
    bool pending_ = false;  // writes made since the last commit that succeeded
    bool joined_ = false;   // a flush came while the batch lived
    bool told_ = false;  // the failure listener heard of this store already
};

}  // namespace engine
