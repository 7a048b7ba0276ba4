// Every test starts from the same process-wide state, so a test that opened scenes, registered
// classes (or stand-ins for them) or installed the scene opener cannot change what a later one sees
// when the whole binary runs in one process.
#include <gtest/gtest.h>

#include <optional>

#include "engine/director.hpp"
#include "game/core/PictureSizes.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace {

class ProcessStateReset : public testing::EmptyTestEventListener {
    // The classes registered before the first test: the shells' own, as a fresh process has them.
    std::optional<ril::SceneRegistrations> at_start_;

    void OnTestStart(const testing::TestInfo&) override {
        ril::set_scene_opener(nullptr);
        if (!at_start_) at_start_ = ril::scene_registrations();
        ril::restore_scene_registrations(*at_start_);
        ril::clear_scene_requests();
        engine::director().reset();
    }
};

const bool installed = [] {
    // Scenes built without the app delegate size their missing pictures as the game does.
    ril::install_picture_sizes();
    testing::UnitTest::GetInstance()->listeners().Append(new ProcessStateReset);
    return true;
}();

}  // namespace
