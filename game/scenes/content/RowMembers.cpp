// The special members of a place's form, chests, inn and battle returns, made once (see
// Members.hpp).
#include "game/scenes/content/Content.hpp"

namespace ril::content {

RIL_DEFAULT_MEMBERS(FormDef)
RIL_DEFAULT_MEMBERS(BattleReturnRow)
RIL_DEFAULT_MEMBERS(ChestDef)
RIL_DEFAULT_MEMBERS(InnDef)

}  // namespace ril::content
