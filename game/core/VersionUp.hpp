#pragma once
// Brings a store written by an older release up to the current one, step by step. Run at every
// title build; a current store is left untouched.

namespace ril {

class VersionUp {
public:
    // The step the current release writes in "version_check".
    static constexpr int kCurrent = 7;

    static void version_check();
};

}  // namespace ril
