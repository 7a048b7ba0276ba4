// The one vocabulary of effects at play: one short step per effect (each row of
// game/scenes/content/EffectTable.hpp names its step, see EffectSteps.hpp), run in order; a step
// that takes time holds the rest of its list until it ends. Chains run one step list per call.
// Here: the sound, store and purse steps, chains and hooks, and the list and chains that run them.
#include <algorithm>
#include <limits>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/GoldLayer.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/scenes/place/talk/EffectSteps.hpp"
#include "game/scenes/place/talk/TopUp.hpp"

namespace ril::place::talk {

using CEffect = content::Effect;
using content::Effects;
using content::Op;

std::function<void()> EffectSteps::rest(TalkPlace& p, const EffectCursor& c) {
    return [&p, &list = c.list, next = c.at + 1, done = c.done] { p.run_effects(list, next, nullptr, done); };
}

// `action` on `node` (the field when null), then the rest of the list.
bool EffectSteps::hold_then(TalkPlace& p, EffectCursor& c, engine::Node* node, engine::ActionPtr action) {
    c.flush_now();
    if (!node) node = p.layer_.record().field_layer;
    after(node, std::move(action), rest(p, c));
    return true;
}

// A plain wait runs on a node of its own, so no picture of the place is touched.
bool EffectSteps::wait_then(TalkPlace& p, EffectCursor& c, double seconds) {
    if (!p.clock_) {
        p.clock_ = engine::make<engine::Node>();
        p.layer_.record().field_layer->add_child(p.clock_);
    }
    return hold_then(p, c, p.clock_, engine::delay_time(static_cast<float>(seconds)));
}

bool EffectSteps::music(TalkPlace& p, const CEffect& e, EffectCursor&) {
    if (e.once) {
        p.talk.common().bgm_ending(e.name);
        return false;
    }
    p.talk.common().bgm_select(e.name);  // "0" stops it
    return false;
}

bool EffectSteps::sound(TalkPlace& p, const CEffect& e, EffectCursor&) {
    p.talk.common().se_select(e.name);
    return false;
}

bool EffectSteps::voice_scene(TalkPlace&, const CEffect& e, EffectCursor& c) {
    // Lines store it before their speaker (Line::first); elsewhere it is stored here.
    if (c.run) return false;
    set_int(stored::voice_event, e.number);
    c.wrote = true;
    return false;
}

bool EffectSteps::set(TalkPlace&, const CEffect& e, EffectCursor& c) {
    for (const content::KeyValue& k : e.keys) set_int(k.key, k.from.empty() ? k.value : get_int(k.from));
    c.wrote = true;
    return false;
}

bool EffectSteps::set_flag(TalkPlace&, const CEffect& e, EffectCursor& c) {
    for (const content::KeyValue& k : e.keys) set_bool(k.key, k.value != 0);
    c.wrote = true;
    return false;
}

bool EffectSteps::add(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    for (const content::KeyValue& k : e.keys) {
        if (k.key == stored::gold) {
            // Money goes to the purse in force, never past the cap (a story reward given whole
            // passes it), and shows at once.
            const char* purse = active_purse_key();
            const int cap = e.uncapped ? std::numeric_limits<int>::max() : max_gold();
            set_int(purse, capped_sum(get_int(purse), k.value, 0, cap));
            p.purse_changed = true;
        } else {
            long long sum = static_cast<long long>(get_int(k.key)) + k.value;
            set_int(k.key, static_cast<int>(std::clamp<long long>(sum, std::numeric_limits<int>::min(),
                                                                  std::numeric_limits<int>::max())));
            if (k.key == stored::ruby) p.purse_changed = true;
        }
    }
    c.wrote = true;
    return false;
}

bool EffectSteps::stage(TalkPlace&, const CEffect& e, EffectCursor& c) {
    set_int(stored::story_flg, e.number);
    c.wrote = true;
    return false;
}

bool EffectSteps::hold(TalkPlace&, const CEffect&, EffectCursor& c) {
    set_int(stored::eventstop, 1);
    c.wrote = true;
    return false;
}

bool EffectSteps::record(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    // The whole record goes out with the list's other writes, in one flush.
    const content::RecordDef* r = p.content_ ? p.content_->record(e.number) : nullptr;
    if (!r) return false;
    for (const content::KeyValue& k : r->keys) set_int(k.key, k.value);
    if (r->blessing) set_bool(keys::jobchange(r->chara), true);
    c.wrote = true;
    return false;
}

bool EffectSteps::refill(TalkPlace&, const CEffect& e, EffectCursor& c) {
    const bool hp = e.name != "mp", mp = e.name != "hp";
    if (e.number == 0) {
        // A healing spot: every living member to its maximum (a fallen one stays fallen),
        // every slot's labels refreshed.
        const int members = get_int(stored::member);
        for (int slot = 1; slot <= members; ++slot) {
            const int id = get_int(keys::member(slot));
            if (hp_now(id) != 0) {
                if (hp) set_int(keys::now_hp(id), get_int(keys::max_hp(id)));
                if (mp) set_int(keys::now_mp(id), get_int(keys::max_mp(id)));
                flush();
            }
            MenuLayer::Set_HPMP(slot);
        }
        return false;
    }
    if (hp) set_int(keys::now_hp(e.number), hp_bound(e.number));
    if (mp) set_int(keys::now_mp(e.number), mp_bound(e.number));
    c.wrote = true;
    return false;
}

bool EffectSteps::top_up(TalkPlace&, const CEffect& e, EffectCursor&) {
    // What the bags carry is counted again here, as the answer's check counted it.
    TopUp keeper{e.number, e.most};
    keeper.check();
    keeper.add();
    return false;
}

bool EffectSteps::teach(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    c.flush_now();
    p.talk.common().sido_mahou_check(e.chara, e.number);
    return false;
}

bool EffectSteps::give(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    // Character 0: the first member with room, as a chest gives (its line unshown).
    if (e.chara == 0) {
        c.flush_now();
        p.talk.common().takarabako(e.number);
        return false;
    }
    // The next slot of the character's bag, and only while the bag has room.
    if (bag_add(e.chara, e.number)) c.wrote = true;
    return false;
}

bool EffectSteps::level_set(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    c.flush_now();
    p.layer_.common.member_level_set(e.number);
    return false;
}

bool EffectSteps::chain(TalkPlace& p, const CEffect& e, EffectCursor&) {
    p.run_chain(e.name);
    return false;
}

bool EffectSteps::loop(TalkPlace& p, const CEffect& e, EffectCursor&) {
    const content::ChainDef* ch = p.content_ ? p.content_->chain(e.name) : nullptr;
    if (!ch) return false;
    if (e.op == Op::EndLoop) {
        // The step under way ends as it would; none follows it.
        p.loops_.erase(e.name);
        p.chain_step_[e.name] = static_cast<int>(ch->steps.size());
        return false;
    }
    if (!p.loops_.insert(e.name).second) return false;  // already going round
    p.chain_step_[e.name] = 0;
    p.run_chain(e.name);
    return false;
}

bool EffectSteps::hook(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    auto it = p.hooks_.find(e.name);
    if (it != p.hooks_.end()) it->second(c.run);
    return false;
}

// The step of every row of the vocabulary, in the order of its `Op`s.
EffectSteps::Step EffectSteps::step_of(Op op) {
#define RIL_EFFECT_STEP(op, name, main, args, words, needs, step) step,
    static constexpr Step steps[] = {RIL_EFFECTS(RIL_EFFECT_STEP)};
#undef RIL_EFFECT_STEP
    return steps[static_cast<std::size_t>(op)];
}

void TalkPlace::run_effects(const Effects& list, std::size_t from, LineRun* run, std::function<void()> done) {
    EffectCursor c{list, from, run, done};
    for (; c.at < list.size(); ++c.at) {
        const CEffect& e = list[c.at];
        if (!e.when.empty() && !e.when.holds(layer_.scene_values())) continue;
        if (EffectSteps::step_of(e.op)(*this, e, c)) return;
    }
    c.flush_now();
    purse_shown();
    if (done) done();
}

void TalkPlace::purse_shown() {
    if (!purse_changed) return;
    purse_changed = false;
    GoldLayer::Set_Gold();
    GoldLayer::Set_Ruby();
}

void TalkPlace::run_chain(const std::string& name) {
    const content::ChainDef* c = content_ ? content_->chain(name) : nullptr;
    if (!c) return;
    int& at = chain_step_[name];
    if (at < 0 || static_cast<std::size_t>(at) >= c->steps.size()) return;
    const bool looping = loops_.count(name) != 0;
    // A loop whose whole round took no time (what it moves is missing) would go round forever
    // within the frame: it stops instead.
    if (looping && loop_depth_ > static_cast<int>(c->steps.size())) {
        loops_.erase(name);
        return;
    }
    const Effects& step = c->steps[static_cast<std::size_t>(at++)];
    // A loop goes round from its last step to its first; it is no story step, so it leaves
    // event_cnt to the chains that are.
    if (looping && static_cast<std::size_t>(at) >= c->steps.size()) at = 0;
    if (!looping) layer_.event_cnt = at;
    bool timed_last = content::ends_in_time(step);
    if (looping) ++loop_depth_;
    run_effects(step, 0, nullptr, [this, name, timed_last] {
        if (timed_last) run_chain(name);
    });
    if (looping) --loop_depth_;
}

}  // namespace ril::place::talk
