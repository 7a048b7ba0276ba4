// The one vocabulary of effects at play: one short step per effect (each row of
// game/scenes/content/EffectTable.hpp names its step here), run in order; a step that
// takes time holds the rest of its list until it ends. Chains run one step list per call.
#include <algorithm>
#include <cstdio>
#include <limits>

#include "engine/log.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/services/GoldLayer.hpp"
#include "game/services/MenuLayer.hpp"
#include "game/core/registry/SceneRegistry.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"
#include "game/scenes/place/talk/TopUp.hpp"

namespace ril::place::talk {

using CEffect = content::Effect;
using content::Effects;
using content::Op;

namespace {
constexpr int kFigureZ = 3;
constexpr float kBattleFade = 3.0f;

Point at_of(const CEffect& e) { return {static_cast<float>(e.path[0].x), static_cast<float>(e.path[0].y)}; }
}  // namespace

// One effect list as it runs: where it is, the line it belongs to and its unflushed writes.
struct EffectCursor {
    const Effects& list;
    std::size_t at;
    LineRun* run;
    std::function<void()> done;
    bool wrote = false;

    void flush_now() {
        if (wrote) flush();
        wrote = false;
    }
};

struct EffectSteps {
    // A step returns true when it holds the rest of the list (it runs it when it ends).
    using Step = bool (*)(TalkPlace&, const CEffect&, EffectCursor&);

    static std::function<void()> rest(TalkPlace& p, const EffectCursor& c) {
        return [&p, &list = c.list, next = c.at + 1, done = c.done] { p.run_effects(list, next, nullptr, done); };
    }
    // `action` on `node` (the field when null), then the rest of the list.
    static bool hold_then(TalkPlace& p, EffectCursor& c, engine::Node* node, engine::ActionPtr action) {
        c.flush_now();
        if (!node) node = p.layer_.record().field_layer;
        after(node, std::move(action), rest(p, c));
        return true;
    }
    // A plain wait runs on a node of its own, so no picture of the place is touched.
    static bool wait_then(TalkPlace& p, EffectCursor& c, double seconds) {
        if (!p.clock_) {
            p.clock_ = engine::make<engine::Node>();
            p.layer_.record().field_layer->add_child(p.clock_);
        }
        return hold_then(p, c, p.clock_, engine::delay_time(static_cast<float>(seconds)));
    }

    // --- sound, store and purse ---
    static bool music(TalkPlace& p, const CEffect& e, EffectCursor&) {
        if (e.once) {
            p.talk.common().bgm_ending(e.name);
            return false;
        }
        p.talk.common().bgm_select(e.name);  // "0" stops it
        return false;
    }
    static bool sound(TalkPlace& p, const CEffect& e, EffectCursor&) {
        p.talk.common().se_select(e.name);
        return false;
    }
    static bool voice_scene(TalkPlace&, const CEffect& e, EffectCursor& c) {
        // Lines store it before their speaker (Line::first); elsewhere it is stored here.
        if (c.run) return false;
        set_int(stored::voice_event, e.number);
        c.wrote = true;
        return false;
    }
    static bool set(TalkPlace&, const CEffect& e, EffectCursor& c) {
        for (const content::KeyValue& k : e.keys) set_int(k.key, k.from.empty() ? k.value : get_int(k.from));
        c.wrote = true;
        return false;
    }
    static bool set_flag(TalkPlace&, const CEffect& e, EffectCursor& c) {
        for (const content::KeyValue& k : e.keys) set_bool(k.key, k.value != 0);
        c.wrote = true;
        return false;
    }
    static bool add(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        for (const content::KeyValue& k : e.keys) {
            if (k.key == stored::gold) {
                // Money goes to the purse in force, never past the cap, and shows at once.
                const char* purse = active_purse_key();
                set_int(purse, capped_sum(get_int(purse), k.value, 0, max_gold()));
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
    static bool stage(TalkPlace&, const CEffect& e, EffectCursor& c) {
        set_int(stored::story_flg, e.number);
        c.wrote = true;
        return false;
    }
    static bool hold(TalkPlace&, const CEffect&, EffectCursor& c) {
        set_int(stored::eventstop, 1);
        c.wrote = true;
        return false;
    }
    static bool record(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        // The whole record goes out with the list's other writes, in one flush.
        const content::RecordDef* r = p.content_ ? p.content_->record(e.number) : nullptr;
        if (!r) return false;
        for (const content::KeyValue& k : r->keys) set_int(k.key, k.value);
        if (r->blessing) set_bool(keys::jobchange(r->chara), true);
        c.wrote = true;
        return false;
    }
    static bool refill(TalkPlace&, const CEffect& e, EffectCursor& c) {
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
    static bool top_up(TalkPlace&, const CEffect& e, EffectCursor&) {
        // What the bags carry is counted again here, as the answer's check counted it.
        TopUp keeper{e.number, e.most};
        keeper.check();
        keeper.add();
        return false;
    }
    static bool teach(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        c.flush_now();
        p.talk.common().sido_mahou_check(e.chara, e.number);
        return false;
    }
    static bool give(TalkPlace& p, const CEffect& e, EffectCursor& c) {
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
    static bool level_set(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        c.flush_now();
        p.layer_.common.member_level_set(e.number);
        return false;
    }

    // --- leaving the scene ---
    static bool battle(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        c.flush_now();
        if (e.name == "scripted" || e.name == "event") {
            // The scripted battle picks its own fight and return; an event battle, on
            // "event_battle" alone, picks the return.
            p.stop_walk_timer();
            if (e.name == "scripted") p.open_scene("Battle2", 0, kBattleFade);
            else p.open_battle(kBattleFade);
            return false;
        }
        int x = e.has_at ? e.path[0].x : p.layer_.pc_x;
        int y = e.has_at ? e.path[0].y : p.layer_.pc_y;
        int dir = e.number != 0 ? e.number : p.layer_.pc_dir;  // no walk code is 0: none given
        story_battle(p.talk, x, y, dir, e.fade > 0 ? static_cast<float>(e.fade) : kBattleFade);
        return false;
    }
    static bool coin_game(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        // The games are scenes of their own; they find the hall again by "yuugi".
        c.flush_now();
        if (c.run) c.run->keep();
        p.stop_walk_timer();
        p.open_scene(e.name == "high_low" ? "Game1" : "Game2", 0, static_cast<float>(e.fade > 0 ? e.fade : 3.0));
        return false;
    }
    static bool open(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        if (e.op == Op::Reload) set_int(stored::start_pos, e.entry);
        flush();
        c.wrote = false;
        p.stop_walk_timer();
        const std::string& to = e.op == Op::Reload ? p.layer_.def().class_name : e.name;
        // Through the place's leaving, so a camera glide still under way tests no exit or
        // battle once the next scene is asked for.
        p.layer_.leave_to(to, e.entry, static_cast<float>(e.fade), e.white);
        return false;
    }

    // --- screens over the line ---
    static bool shop(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        if (!c.run) return false;
        if (e.op == Op::Shop) p.shop_select(c.run->text, e.kind, e.stock);
        else p.church_select(c.run->text);
        p.talk.shop_set(e.op == Op::Shop ? 1 : 0);
        c.run->keep();
        return false;
    }
    static bool counter(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        // The game hall's counter: coins for Ril (1) or prizes for coins (2), the line its greeting.
        if (!c.run) return false;
        p.bare_casino_.Casino_select(c.run->text, e.name == "coins" ? 1 : 2);
        p.talk.shop_set(10);
        c.run->keep();
        return false;
    }

    // --- the window and the question ---
    static bool ask(TalkPlace& p, const CEffect& e, EffectCursor&) {
        if (e.op == Op::Choose && !e.words_ja.empty()) p.talk.ask_words(english() ? e.words_en : e.words_ja);
        else if (e.op == Op::Choose) p.talk.ask(e.pictures);
        else p.talk.ask();
        return false;
    }
    static bool voice_button(TalkPlace& p, const CEffect& e, EffectCursor&) {
        // A voice on a line without a plate: the button beside the window (or the voice alone).
        if (!p.nodes.voice_menu) return false;
        p.talk.place_voice_menu();
        const bool voiced = p.talk.common().voice_select(p.layer_.kaiwa_cnt) == 1;
        p.nodes.voice_menu->set_visible(e.shown && voiced);
        return false;
    }
    static bool window(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        if (e.name == "anchor") {
            // The window opens elsewhere than above the leader for the lines that follow.
            p.talk.place_window(e.path[0].x, e.path[0].y);
            return false;
        }
        if (e.name == "resume") {
            Speaker who = p.speaker_of(e.who);
            p.talk.pc_event_set(who.name(english()), who.pc, who.face);
            set_int(stored::animestop, 0);
            c.wrote = true;
            p.layer_.mes_cnt = 0;
        } else if (e.name == "hold") {
            // A line typed while an action runs: taps wait until the line resumes, which names
            // its speaker again; the plate and the portrait go with the window meanwhile.
            p.talk.pc_event_set("", 0, 0);
            set_int(stored::animestop, 1);
            c.wrote = true;
        }
        bool shown = e.name == "show" || e.name == "resume";
        if (p.nodes.mes_label) p.nodes.mes_label->set_visible(shown);
        if (p.nodes.mes_window) p.nodes.mes_window->set_visible(shown);
        return false;
    }
    static bool close(TalkPlace& p, const CEffect&, EffectCursor& c) {
        if (c.run) c.run->keep();
        p.talk.kaiwa_end();
        return false;
    }
    static bool talk(TalkPlace& p, const CEffect& e, EffectCursor&) {
        if (e.count_first) p.layer_.kaiwa_cnt = 1;
        p.open_talk(e.name, e.no, e.lead_in);
        return false;
    }
    static bool pad(TalkPlace& p, const CEffect& e, EffectCursor&) {
        p.show(Overlay::Pad, e.name == "show");
        p.show(Overlay::Menu, e.name == "show");
        return false;
    }
    // A story trigger that fires while the party menu is open closes it first: its talk would
    // hide the menu with "menu" still 1, and no tap could reach either.
    static bool menu(TalkPlace&, const CEffect&, EffectCursor&) {
        MenuLayer::close_open_menu();
        return false;
    }
    // The money display over the map, as the inn's own lines show and hide it.
    static bool money(TalkPlace& p, const CEffect& e, EffectCursor&) {
        p.show(Overlay::Gold, e.name == "show");
        return false;
    }
    static bool jingle(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        p.talk.common().bgm_select("0");
        set_int(stored::animestop, 1);
        flush();
        c.wrote = false;
        p.talk.common().se_select("se_rare.mp3");
        // The cover is clear: its fade only waits for the jingle. Without a cover the wait must
        // not fade the floor itself out of sight.
        if (p.nodes.overlay) return hold_then(p, c, p.nodes.overlay, engine::fade_out(static_cast<float>(e.seconds)));
        return wait_then(p, c, e.seconds);
    }
    static bool coupon(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        // A partner's coupon, once: the fanfare line closes itself after 4 s; owned, the talk
        // closes at once without the line.
        std::string k = keys::coupon_get(e.number);
        if (get_int(k) != 0) {
            if (c.run) c.run->keep();
            c.flush_now();
            p.talk.kaiwa_end();
            return true;
        }
        p.talk.common().bgm_select("0");
        p.talk.common().se_select("se_hb_win.mp3");
        set_int(k, 1);
        set_int(stored::eventstop, 1);
        set_int(stored::animestop, 1);
        flush();
        c.wrote = false;
        after(p.nodes.mes_label, engine::fade_in(4.0f), [&p, back = e.music_back, rest = rest(p, c)] {
            if (!back.empty()) p.talk.common().bgm_select(back);
            set_int(stored::animestop, 0);
            flush();
            p.talk.kaiwa_end();
            rest();
        });
        return true;
    }
    static bool stay(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        // The night under the cover: 4 s asleep, 2 s to uncover (or dark still, where the night
        // leads into another scene), then the rest of the list.
        c.flush_now();
        rest_party(p.talk, e.number);
        if (!p.nodes.overlay) return false;
        if (!e.uncover) {
            after(p.nodes.overlay, engine::fade_in(4.0f), rest(p, c));
            return true;
        }
        after(p.nodes.overlay, engine::sequence(engine::fade_in(4.0f), engine::fade_out(2.0f)), rest(p, c));
        return true;
    }

    // A rest without a night: the living members are restored where they stand.
    static bool rest(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        c.flush_now();
        p.talk.common().yado(e.number);
        return false;
    }

    // --- figures, people and the party ---
    static bool place(TalkPlace& p, const CEffect& e, EffectCursor&) {
        TalkPlace::Figure& f = p.figures_[e.name];
        std::string first = p.sheet_picture(e.picture, e.number);
        if (!f.sprite) {
            f.sprite = first.empty() ? engine::make<engine::Sprite>() : engine::Sprite::create(first);
            p.layer_.record().field_layer->add_child(f.sprite, e.has_z ? e.z : kFigureZ);
        } else {
            if (!first.empty()) f.sprite->set_texture(first);
            if (e.has_z) f.sprite->set_z(e.z);
        }
        f.sheet = e.picture;
        f.code = e.number;
        f.walk = e.kind;
        if (e.has_at) f.sprite->set_position(at_of(e).x, at_of(e).y);
        f.sprite->set_visible(e.shown);
        return false;
    }
    static bool show_hide(TalkPlace& p, const CEffect& e, EffectCursor&) {
        bool v = e.op == Op::Show;
        if (e.name == "leader") p.stage_leader_visible(v);
        else if (e.name == "mark") {
            // The mark over what the leader faced (it stays where it was when a scene moves him).
            if (p.nodes.bikuri) p.nodes.bikuri->set_visible(v);
        } else if (e.name == "party")
            for (int s = 0; s < 4; ++s) p.layer_.record().pc_sprite(s)->set_visible(v);
        else if (engine::Sprite* m = p.member_sprite(e.name)) m->set_visible(v);
        else if (Human* h = p.person_of(e.name)) h->setVis(v);
        else if (engine::Sprite* f = p.figure(e.name)) f->set_visible(v);
        return false;
    }
    static bool turn(TalkPlace& p, const CEffect& e, EffectCursor&) {
        if (e.name == "leader") {
            p.turn_member(0, e.number);
            p.leader_walk_ = e.kind;
        } else if (int slot = TalkPlace::member_slot(e.name)) {
            // A member stood apart: its walk code, its picture and (with `at`) its place.
            p.member_dir(slot) = e.number;
            engine::Sprite* s = p.layer_.record().pc_sprite(slot - 1);
            s->set_texture(p.member_picture(slot, e.number));
            if (e.has_at) {
                s->set_position(at_of(e).x, at_of(e).y);
                p.layer_.pc_pos[slot - 1] = at_of(e);
            }
        } else if (auto it = p.figures_.find(e.name); it != p.figures_.end() && it->second.sprite) {
            it->second.code = e.number;
            p.repicture(it->second);
        }
        return false;
    }
    static bool anime(TalkPlace& p, const CEffect& e, EffectCursor&) {
        // A person's own animation sequence, in place of the one it runs.
        if (Human* h = p.person_of(e.name)) h->ranAnime(e.picture);
        return false;
    }
    static bool picture(TalkPlace& p, const CEffect& e, EffectCursor&) {
        if (e.name == "leader") p.layer_.record().pc_sprite1->set_texture(e.picture);
        else if (engine::Sprite* m = p.member_sprite(e.name)) {
            // "pc{member3}_5.png": the sheet of whoever stands in the slot.
            if (std::string f = p.sheet_picture(e.picture, 0); !f.empty()) m->set_texture(f);
        }
        else if (engine::Sprite* f = p.figure(e.name)) f->set_texture(e.picture);
        return false;
    }
    static bool stand(TalkPlace& p, const CEffect& e, EffectCursor&) {
        // At once, and the walk state with it: the next step starts from where it stands.
        int slot = e.name == "leader" ? 0 : p.member_sprite(e.name) ? e.name[6] - '1' : -1;
        if (slot < 0) return false;
        p.layer_.record().pc_sprite(slot)->stop_all_actions();
        p.layer_.record().pc_sprite(slot)->set_position(at_of(e).x, at_of(e).y);
        p.layer_.pc_pos[slot] = at_of(e);
        if (slot == 0) {
            p.layer_.pc_x = e.path[0].x;
            p.layer_.pc_y = e.path[0].y;
        }
        if (e.number != 0) p.turn_member(slot, e.number);  // facing `code`, by the party rule
        return false;
    }
    static bool stand_party(TalkPlace& p, const CEffect& e, EffectCursor&) {
        // Without `members` the whole party is placed at once; with it, the first N step there.
        if (e.members == 0) p.teleport_party(at_of(e), {e.view.x, e.view.y});
        else p.stand_party(at_of(e), e.members, {e.view.x, e.view.y});
        return false;
    }
    static bool people_timer(TalkPlace& p, const CEffect& e, EffectCursor&) {
        p.party_tick_ = e.name == "start" ? e.members : 1;
        p.party_cast_ = e.name == "start" && e.cast;
        p.figures_walk_pace_ = e.name == "start" && e.walk_pace;
        p.start_figure_timer(e.name == "start");
        return false;
    }
    static bool cycle(TalkPlace& p, const CEffect& e, EffectCursor&) {
        p.cycle_figure(e.name, e.frames, e.seconds);
        return false;
    }
    static bool order(TalkPlace& p, const CEffect& e, EffectCursor&) {
        if (e.name == "window") {
            // The window and what it shows over the cover (a line spoken in the dark).
            if (p.nodes.mes_window) p.nodes.mes_window->set_z(e.z);
            for (engine::Node* n : {static_cast<engine::Node*>(p.nodes.mes_label), static_cast<engine::Node*>(p.nodes.name_window),
                                    static_cast<engine::Node*>(p.nodes.name_label), static_cast<engine::Node*>(p.nodes.voice_menu)})
                if (n) n->set_z(e.z + 1);
            return false;
        }
        if (engine::Node* n = p.mover(e.name)) n->set_z(e.z);
        return false;
    }
    // A move holds the rest of its list; one `together` with it starts, and the list goes on
    // at once (its writes still waiting for the list's flush).
    static bool move_then(TalkPlace& p, const CEffect& e, EffectCursor& c, engine::Node* n, engine::ActionPtr action) {
        if (!e.together) return hold_then(p, c, n, std::move(action));
        after(n, std::move(action), [&p] { p.purse_shown(); });
        return false;
    }
    static bool move(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        // A move together with its list runs once a build, as a chain's step does: a list that
        // runs again leaves it.
        if (e.together && !p.together_run_.insert(&e).second) return false;
        engine::Node* n = p.mover(e.name);
        if (n && e.to_leader) {
            const Point at = p.layer_.pc_pos[0];
            const engine::Vec2 end{at.x + static_cast<float>(e.by.x), at.y + static_cast<float>(e.by.y)};
            if (e.seconds <= 0) {
                n->set_position(end.x, end.y);
                return false;
            }
            return move_then(p, e, c, n, engine::move_to(static_cast<float>(e.seconds), end));
        }
        if (!n || e.path.empty()) return false;
        const content::Point2& end = e.path.back();
        // The leader's grid position is where the walk ends, at once.
        if (e.name == "leader") {
            p.layer_.pc_x = end.x;
            p.layer_.pc_y = end.y;
        }
        if (e.seconds <= 0) {
            // No time given: the mover stands on the end at once.
            n->set_position(static_cast<float>(end.x), static_cast<float>(end.y));
            return false;
        }
        std::vector<engine::ActionPtr> legs;
        for (const content::Point2& pt : e.path)
            legs.push_back(engine::move_to(static_cast<float>(e.seconds), {static_cast<float>(pt.x), static_cast<float>(pt.y)}));
        engine::ActionPtr a = legs.size() == 1 ? std::move(legs[0]) : std::make_unique<engine::Sequence>(std::move(legs));
        return move_then(p, e, c, n, std::move(a));
    }
    static bool fade(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        // A figure fades in from clear (shown first) or out to clear; it stays shown, so a clear
        // figure's fade is also a wait.
        engine::Node* n = p.mover(e.name);
        if (!n) return false;
        if (e.has_at) n->set_position(at_of(e).x, at_of(e).y);
        if (e.in && !n->visible()) n->set_opacity(0);
        n->set_visible(true);
        if (e.seconds <= 0) {
            n->set_opacity(e.in ? 255 : 0);
            return false;
        }
        float s = static_cast<float>(e.seconds);
        return hold_then(p, c, n, e.in ? engine::fade_in(s) : engine::fade_out(s));
    }
    static bool cover(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        engine::Sprite* cover = p.nodes.overlay;
        if (!cover) return false;
        if (!e.picture.empty()) cover->set_texture(e.picture);
        cover->set_position(p.layer_.record().pc_sprite1->position());
        float s = static_cast<float>(e.seconds);
        return hold_then(p, c, cover, e.name == "in" ? engine::fade_in(s) : engine::fade_out(s));
    }

    // --- the view ---
    static bool view(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        if (e.path.empty()) return false;
        if (e.seconds <= 0) {
            p.layer_.set_position(at_of(e).x, at_of(e).y);
            return false;
        }
        // The view glides there; the walk tick does not recentre it while the map is held.
        return hold_then(p, c, &p.layer_, engine::move_to(static_cast<float>(e.seconds), {at_of(e).x, at_of(e).y}));
    }
    static bool snap_view(TalkPlace& p, const CEffect&, EffectCursor&) {
        p.snap_view();
        return false;
    }
    static bool center_view(TalkPlace& p, const CEffect& e, EffectCursor&) {
        // `at`: the view centres that point, as if the leader stood there, until the next tick.
        if (e.has_at) p.layer_.pc_pos[0] = at_of(e);
        p.layer_.setViewPointCenter();
        return false;
    }
    static bool wait(TalkPlace& p, const CEffect& e, EffectCursor& c) { return wait_then(p, c, e.seconds); }
    static bool walk_steps(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        // The first step at once, one every `every` seconds after it; the list goes on one
        // interval after the last, so a walk of N steps takes N intervals.
        if (e.legs.empty()) return false;
        c.flush_now();
        p.walk_ = {&e, 0, 0, p.layer_.pc_pos[0], rest(p, c)};
        p.layer_.scripted_walk = true;
        float every = e.seconds > 0 ? static_cast<float>(e.seconds) : ril::pcmove();
        p.layer_.schedule("steps", [&p](float) { p.step_walk(); }, every);
        p.step_walk();
        return true;
    }

    // --- chains and hooks ---
    static bool chain(TalkPlace& p, const CEffect& e, EffectCursor&) {
        p.run_chain(e.name);
        return false;
    }
    static bool loop(TalkPlace& p, const CEffect& e, EffectCursor&) {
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
    static bool hook(TalkPlace& p, const CEffect& e, EffectCursor& c) {
        auto it = p.hooks_.find(e.name);
        if (it != p.hooks_.end()) it->second(c.run);
        return false;
    }

    // The step of every row of the vocabulary, in the order of its `Op`s.
    static Step step_of(Op op) {
#define RIL_EFFECT_STEP(op, name, main, args, words, needs, step) step,
        static constexpr Step steps[] = {RIL_EFFECTS(RIL_EFFECT_STEP)};
#undef RIL_EFFECT_STEP
        return steps[static_cast<std::size_t>(op)];
    }
};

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

namespace {
// One step's part along one axis: a whole step, or what is left of the leg.
int toward(float from, int to) {
    constexpr float step = static_cast<float>(kStep);
    return static_cast<int>(std::clamp(static_cast<float>(to) - from, -step, step));
}
}  // namespace

void TalkPlace::step_walk() {
    StepWalk& w = walk_;
    const std::vector<content::StepLeg>& legs = w.effect->legs;
    auto reached = [&](const content::StepLeg& l) {
        return l.stay > 0 ? w.stayed >= l.stay : w.at == Point{static_cast<float>(l.to.x), static_cast<float>(l.to.y)};
    };
    while (w.leg < legs.size() && reached(legs[w.leg])) {
        ++w.leg;
        w.stayed = 0;
    }
    if (w.leg == legs.size()) {
        layer_.unschedule("steps");
        layer_.scripted_walk = false;
        std::function<void()> then = std::move(w.then);
        w = {};
        if (then) then();
        return;
    }
    const content::StepLeg& leg = legs[w.leg];
    int dx = leg.stay > 0 ? 0 : toward(w.at.x, leg.to.x);
    int dy = leg.stay > 0 ? 0 : toward(w.at.y, leg.to.y);
    if (leg.stay > 0) ++w.stayed;
    w.at = {w.at.x + static_cast<float>(dx), w.at.y + static_cast<float>(dy)};
    // The leader faces the way it goes (across, on a diagonal) and marks time standing.
    int face = dx > 0 ? 13 : dx < 0 ? 5 : dy > 0 ? 9 : dy < 0 ? 1 : 0;
    int code = layer_.pc_dir;
    if (face != 0 && (code < face || code > face + 3)) code = face;
    code = layer_.common.moveReturn2(code);
    if (code != 0) {
        layer_.pc_dir = code;
        const std::string& sheet = w.effect->picture;
        layer_.record().pc_sprite1->set_texture(sheet.empty() ? member_picture(1, code) : sheet_picture(sheet, code));
    }
    layer_.pc_pos[0] = w.at;
    layer_.setPlayerPosition();
    layer_.pc_x = static_cast<int>(w.at.x);
    layer_.pc_y = static_cast<int>(w.at.y);
}

void TalkPlace::run_chain(const std::string& name) {
    const content::ChainDef* c = content_ ? content_->chain(name) : nullptr;
    if (!c) return;
    int& at = chain_step_[name];
    if (at < 0 || static_cast<std::size_t>(at) >= c->steps.size()) return;
    const Effects& step = c->steps[static_cast<std::size_t>(at++)];
    const bool looping = loops_.count(name) != 0;
    // A loop goes round from its last step to its first; it is no story step, so it leaves
    // event_cnt to the chains that are.
    if (looping && static_cast<std::size_t>(at) >= c->steps.size()) at = 0;
    if (!looping) layer_.event_cnt = at;
    bool timed_last = content::ends_in_time(step);
    run_effects(step, 0, nullptr, [this, name, timed_last] {
        if (timed_last) run_chain(name);
    });
}

}  // namespace ril::place::talk
