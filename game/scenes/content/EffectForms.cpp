// The reader's table of effects, one form a row of EffectTable.hpp.
#include "game/scenes/content/EffectTable.hpp"

namespace ril::content {

#define RIL_EFFECT_LIST(...) {__VA_ARGS__}
#define RIL_EFFECT_FORM(op, name, main, args, words, needs, step) \
    {#name, Op::op, Arg::main, RIL_EFFECT_LIST args, RIL_EFFECT_LIST words, RIL_EFFECT_LIST needs},

const std::vector<EffectForm>& effect_forms() {
    static const std::vector<EffectForm> table = {RIL_EFFECTS(RIL_EFFECT_FORM)};
    return table;
}

#undef RIL_EFFECT_FORM
#undef RIL_EFFECT_LIST

}  // namespace ril::content
