// Every test starts from the same process-wide state, so a test that opened scenes or installed the
// scene opener cannot change what a later one sees when the whole binary runs in one process.
#include <gtest/gtest.h>

#include "engine/director.hpp"
#include "game/scenes/registry/SceneRegistry.hpp"

namespace {

class ProcessStateReset : public testing::EmptyTestEventListener {
    void OnTestStart(const testing::TestInfo&) override {
        ril::set_scene_opener(nullptr);
        ril::clear_scene_requests();
        engine::director().reset();
    }
};

const bool installed = [] {
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return true;
}();

}  // namespace
