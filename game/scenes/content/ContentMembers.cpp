// The special members of a place's content, made once (see Members.hpp); its rows' are made in
// RowMembers.cpp.
#include "game/scenes/content/Content.hpp"

namespace ril::content {

RIL_DEFAULT_MEMBERS(PlaceContent)

}  // namespace ril::content
