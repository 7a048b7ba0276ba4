// The special members of conditions, effects, talks and chains, made once (see Members.hpp).
#include "game/scenes/content/Content.hpp"

namespace ril::content {

RIL_DEFAULT_MEMBERS(Effect)
RIL_DEFAULT_MEMBERS(AnswerDef)
RIL_DEFAULT_MEMBERS(LineRow)
RIL_DEFAULT_MEMBERS(TalkDef)
RIL_DEFAULT_MEMBERS(TriggerDef)
RIL_DEFAULT_MEMBERS(ChainDef)

}  // namespace ril::content
