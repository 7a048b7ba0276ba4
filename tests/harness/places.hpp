#pragma once
// Places without C++ of their own, reached in tests by class name: their PlaceDef, their scene
// and the live one.
#include <algorithm>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/scenes/place/ContentPlace.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"

namespace ril::test {

// A class name as a template argument (def_of<"Field3">, scene_of<"Map1">).
template <std::size_t N>
struct ClassName {
    char s[N];
    constexpr ClassName(const char (&v)[N]) { std::copy_n(v, N, s); }
};

template <ClassName N>
const place::PlaceDef& def_of() {
    return place::place_def(N.s);
}

template <ClassName N>
engine::Scene* scene_of(int entry) {
    return place::ContentPlace::create_named(N.s, entry);
}

// The place built last among those without C++ of their own (null while none lives).
inline place::ContentPlace* live_place() {
    place::PlaceRecord* r = place::ContentPlace::live_record();
    return r ? static_cast<place::ContentPlace*>(r->field_layer) : nullptr;
}

// Every place the catalogue marks built, for a test run once a place (so one slow place shows
// on its own and a sweep over all of them stays within a test's time).
inline std::vector<std::string> built_place_names() {
    std::vector<std::string> out;
    for (const PlaceRow& r : places())
        if (r.built) out.push_back(r.class_name);
    return out;
}

inline std::string place_param_name(const ::testing::TestParamInfo<std::string>& p) { return p.param; }

}  // namespace ril::test
