#pragma once
// A store that ends its process by SIGKILL at a chosen flush call, before the flush is made, and
// otherwise passes everything to the store it wraps: a kill between what would be two commits
// without batches.
#include <signal.h>

#include <memory>

#include "engine/store.hpp"

namespace testsupport {

class KillAtFlush final : public engine::Store {
public:
    explicit KillAtFlush(std::unique_ptr<engine::Store> inner) : in_(std::move(inner)) {}
    long kill_at = 0;  // flush_count() at which the next flush kills; 0: never

    int get_int(std::string_view k, int d) const override { return in_->get_int(k, d); }
    float get_float(std::string_view k, float d) const override { return in_->get_float(k, d); }
    bool get_bool(std::string_view k, bool d) const override { return in_->get_bool(k, d); }
    std::string get_string(std::string_view k, std::string_view d) const override { return in_->get_string(k, d); }
    double get_double(std::string_view k, double d) const override { return in_->get_double(k, d); }
    void set_int(std::string_view k, int v) override { in_->set_int(k, v); }
    void set_float(std::string_view k, float v) override { in_->set_float(k, v); }
    void set_bool(std::string_view k, bool v) override { in_->set_bool(k, v); }
    void set_string(std::string_view k, std::string_view v) override { in_->set_string(k, v); }
    void set_double(std::string_view k, double v) override { in_->set_double(k, v); }
    bool has(std::string_view k) const override { return in_->has(k); }
    void flush() override {
        if (kill_at > 0 && in_->flush_count() + 1 == kill_at) ::raise(SIGKILL);
        in_->flush();
    }
    long flush_count() const override { return in_->flush_count(); }
    long commit_count() const override { return in_->commit_count(); }
    void begin_batch() override { in_->begin_batch(); }
    void end_batch() override { in_->end_batch(); }
    int batch_depth() const override { return in_->batch_depth(); }
    void commit_open_batch() override { in_->commit_open_batch(); }
    std::vector<engine::StoreEntry> entries() const override { return in_->entries(); }

private:
    std::unique_ptr<engine::Store> in_;
};

}  // namespace testsupport
