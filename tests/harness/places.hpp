#pragma once
// Places without C++ of their own, reached in tests by class name: their PlaceDef, their scene
// and the live one.
#include <algorithm>
#include <cstddef>

#include "game/scenes/place/ContentPlace.hpp"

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

}  // namespace ril::test
