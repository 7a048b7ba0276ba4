#pragma once
// A place's tables from its content file: the part chooser, spawn and view rows and exits go
// into the PlaceDef the pattern walks by. The shell's data() sets the flags of its form, then
// calls this.
#include <string_view>

#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/PlaceData.hpp"

namespace ril::place {

// The content of `class_name` (an empty one, logged, when the class has no file or it fails to
// read; the content check reports why).
const content::PlaceContent& content_of(std::string_view class_name);

// Fills the tables of `def` from its class's content.
void apply_content(PlaceDef& def, const content::PlaceContent& c);

// The first part row whose condition holds for a build at `start_no`.
PartChoice choose_part(const content::PlaceContent& c, int start_no);

}  // namespace ril::place
