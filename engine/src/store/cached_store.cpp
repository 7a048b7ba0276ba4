/*
 * Serves reads from memory and hands changed values to a backend through persist and commit. A put
 * that changes something sets pending_; flush then commits, or inside a batch sets joined_ so that
 * the outermost end_batch commits once for all. The process's current store also lives here, a
 * memory store until set_store replaces it.
 */
#include "store/cached_store.hpp"

#include "engine/log.hpp"
#include "engine/timeline.hpp"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>

namespace engine {

namespace {
// A key is always read with the type it was written with; a mismatched read converts numbers
// when the value fits the reader's type and otherwise falls back to the default.
template <class T>
T numeric(const StoredValue& v, T def) {
    return std::visit(
        [def](const auto& x) -> T {
            using X = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<X, std::string>) {
                return def;
            } else if constexpr (std::is_floating_point_v<X> && std::is_same_v<T, int>) {
                const double d = static_cast<double>(x);
                // The cast drops the fraction, so -2147483648.5 still fits an int while
                // 2147483648.0 does not; casting a value outside the range is undefined.
                if (!(d > -2147483649.0 && d < 2147483648.0)) return def;  // NaN fails too
                return static_cast<int>(d);
            } else if constexpr (std::is_same_v<X, double> && std::is_same_v<T, float>) {
                // An infinity passes, since float has one too; 1e300 gives the default.
                if (std::isfinite(x) && std::fabs(x) > static_cast<double>(FLT_MAX)) return def;
                return static_cast<float>(x);
            } else {
                return static_cast<T>(x);
            }
        },
        v);
}

// The same type and the same bits: 0.0 and -0.0 differ in what is stored, a NaN equals itself.
bool same_value(const StoredValue& a, const StoredValue& b) {
    // An int 1 and a float 1 differ here, so writing the other type replaces the stored value.
    if (a.index() != b.index()) return false;
    if (const auto* f = std::get_if<float>(&a)) return std::memcmp(f, &std::get<float>(b), sizeof *f) == 0;
    if (const auto* d = std::get_if<double>(&a)) return std::memcmp(d, &std::get<double>(b), sizeof *d) == 0;
    return a == b;
}

std::function<void(const std::string&)>& failure_listener() {
    static std::function<void(const std::string&)> f;
    return f;
}
}  // namespace

const StoredValue* CachedStore::find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

int CachedStore::get_int(std::string_view key, int def) const {
    const auto* v = find(key);
    return v ? numeric<int>(*v, def) : def;
}
float CachedStore::get_float(std::string_view key, float def) const {
    const auto* v = find(key);
    return v ? numeric<float>(*v, def) : def;
}
bool CachedStore::get_bool(std::string_view key, bool def) const {
    const auto* v = find(key);
    return v ? numeric<bool>(*v, def) : def;
}
double CachedStore::get_double(std::string_view key, double def) const {
    const auto* v = find(key);
    return v ? numeric<double>(*v, def) : def;
}
// Numbers are not turned into text: a key of any other type reads as the default.
std::string CachedStore::get_string(std::string_view key, std::string_view def) const {
    const auto* v = find(key);
    if (v && std::holds_alternative<std::string>(*v)) return std::get<std::string>(*v);
    return std::string(def);
}

bool CachedStore::has(std::string_view key) const { return find(key) != nullptr; }

// Writing the value a key already has returns early, so it causes no commit.
void CachedStore::put(std::string_view key, StoredValue value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        it = values_.emplace(std::string(key), std::move(value)).first;
    } else if (same_value(it->second, value)) {
        return;
    } else {
        it->second = std::move(value);
    }
    pending_ = true;
    // Called after memory is updated, because a backend may note only the key and read the value
    // at commit.
    persist(it->first, it->second);
    if (auto* tl = timeline())
        tl->event("store.write").add("key", it->first).add("type", value_type_name(type_of(it->second))).add("value", Timeline::in_data_folder(printable(it->second)));
}

// Every call is counted, even one that only joins a batch; commits_ counts the commits that
// succeeded.
void CachedStore::flush() {
    ++flushes_;
    if (depth_ > 0) {
        joined_ = true;
        return;
    }
    commit_pending();
}

// Begin, begin, flush, end, end commits at the last end. A batch without a flush commits nothing
// and its writes stay pending; an end without a begin is ignored.
void CachedStore::end_batch() {
    if (depth_ == 0) return;
    if (--depth_ > 0 || !joined_) return;
    joined_ = false;
    commit_pending();
}

// Commits a flush that is waiting in the batch but leaves the batch open. With joined_ cleared,
// its end commits again only after another flush.
void CachedStore::commit_open_batch() {
    if (depth_ == 0 || !joined_) return;
    joined_ = false;
    commit_pending();
}

// A failed commit keeps its writes pending: every later flush tries them again.
void CachedStore::commit_pending() {
    if (!pending_) return;
    std::string why;
    if (commit(&why)) {
        pending_ = false;
        ++commits_;
        if (auto* tl = timeline()) tl->event("store.commit").add("commits", commits_);
        return;
    }
    if (auto* tl = timeline()) tl->event("store.commit_failed").add("why", why);
    // The notice and the listener come once per store, while the timeline gets every failure.
    if (told_) return;
    told_ = true;
    notice("the save cannot be written (%s); it is kept in memory and tried again at every save", why.c_str());
    if (failure_listener()) failure_listener()(why);
}

void set_store_failure_listener(std::function<void(const std::string& why)> listener) {
    failure_listener() = std::move(listener);
}

// Text for display, not for reading back: %g keeps six digits, so 0.1234567 shows as 0.123457. The
// case numbers follow the order of types in StoredValue and must change with it.
std::string CachedStore::printable(const StoredValue& v) {
    char buf[64];
    switch (v.index()) {
        case 0: std::snprintf(buf, sizeof buf, "%d", std::get<int>(v)); return buf;
        case 1: std::snprintf(buf, sizeof buf, "%g", static_cast<double>(std::get<float>(v))); return buf;
        case 2: return std::get<bool>(v) ? "true" : "false";
        case 3: return std::get<std::string>(v);
        default: std::snprintf(buf, sizeof buf, "%.10g", std::get<double>(v)); return buf;
    }
}

std::vector<StoreEntry> CachedStore::entries() const {
    std::vector<StoreEntry> out;
    out.reserve(values_.size());
    for (const auto& [k, v] : values_) out.push_back({k, type_of(v), printable(v)});
    return out;
}

namespace {
class MemoryStore final : public CachedStore {};

std::unique_ptr<Store>& current() {
    static std::unique_ptr<Store> s = make_memory_store();
    return s;
}
}  // namespace

std::unique_ptr<Store> make_memory_store() { return std::make_unique<MemoryStore>(); }

Store& store() { return *current(); }
StoreBatch::StoreBatch(Store& s) : store_(&s) { s.begin_batch(); }
// A null store_ means whichever store is current, looked up again at the end, so replacing the
// store during the batch leaves no dangling pointer. A batch given a store needs it to outlive the
// batch.
StoreBatch::StoreBatch() : store_(nullptr) { store().begin_batch(); }
StoreBatch::~StoreBatch() { (store_ ? *store_ : store()).end_batch(); }
// Destroys the previous store, so references from store() end here; the new one must not be null,
// as store() dereferences it.
void set_store(std::unique_ptr<Store> s) { current() = std::move(s); }

const char* value_type_name(ValueType t) {
    switch (t) {
        case ValueType::Int: return "int";
        case ValueType::Float: return "float";
        case ValueType::Bool: return "bool";
        case ValueType::String: return "string";
        case ValueType::Double: return "double";
    }
    return "?";
}

}  // namespace engine
