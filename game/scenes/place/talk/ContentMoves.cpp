// The effects that place, turn, move and fade the figures, people and party, and move the view;
// the content's stepped walk (see EffectSteps.hpp).
#include <algorithm>

#include "engine/timeline.hpp"
#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/talk/EffectSteps.hpp"

namespace ril::place::talk {

using CEffect = content::Effect;
using content::Op;

namespace {
constexpr int kFigureZ = 3;

Point at_of(const CEffect& e) { return {static_cast<float>(e.path[0].x), static_cast<float>(e.path[0].y)}; }

// One step's part along one axis: a whole step, or what is left of the leg.
int toward(float from, int to) {
    constexpr float step = static_cast<float>(kStep);
    return static_cast<int>(std::clamp(static_cast<float>(to) - from, -step, step));
}
}  // namespace

bool EffectSteps::place(TalkPlace& p, const CEffect& e, EffectCursor&) {
    TalkPlace::Figure& f = p.figures_[e.name];
    // A figure whose pictures still cycle keeps its frame under the new sheet (a staff roll's
    // two frames turn on across its pictures).
    const int code = f.sprite && f.frames > 0 ? f.code : e.number;
    std::string first = p.sheet_picture(e.picture, code);
    if (!f.sprite) {
        f.sprite = first.empty() ? engine::make<engine::Sprite>() : engine::Sprite::create(first);
        p.layer_.record().field_layer->add_child(f.sprite, e.has_z ? e.z : kFigureZ);
        if (auto* tl = engine::timeline()) tl->name(f.sprite, e.name);
    } else {
        if (!first.empty()) f.sprite->set_texture(first);
        if (e.has_z) f.sprite->set_z(e.z);
    }
    f.sheet = e.picture;
    f.code = code;
    f.walk = e.kind;
    if (e.has_at) f.sprite->set_position(at_of(e).x, at_of(e).y);
    f.sprite->set_visible(e.shown);
    return false;
}

bool EffectSteps::show_hide(TalkPlace& p, const CEffect& e, EffectCursor&) {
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
    else p.effect_fault(e, std::string(v ? "show" : "hide") + ": no " + e.name + " in this build");
    return false;
}

bool EffectSteps::turn(TalkPlace& p, const CEffect& e, EffectCursor&) {
    if (e.name == "leader") {
        p.turn_member(0, e.number);
        p.leader_walk_ = e.kind;
    } else if (int slot = TalkPlace::member_slot(e.name)) {
        // A member stood apart: its walk code, its picture and (with `at`) its place.
        p.member_dir(slot) = e.number;
        engine::Sprite* s = p.layer_.record().pc_sprite(slot - 1);
        s->set_texture(p.member_picture(slot, e.number));
        if (e.has_at) {
            // Placed, not gliding: a step still under way would carry it back to where it went.
            s->stop_all_actions();
            s->set_position(at_of(e).x, at_of(e).y);
            p.layer_.pc_pos[slot - 1] = at_of(e);
        }
    } else if (auto it = p.figures_.find(e.name); it != p.figures_.end() && it->second.sprite) {
        it->second.code = e.number;
        p.repicture(it->second);
    } else {
        p.effect_fault(e, "turn: no figure " + e.name + " in this build");
    }
    return false;
}

bool EffectSteps::anime(TalkPlace& p, const CEffect& e, EffectCursor&) {
    // A person's own animation sequence, in place of the one it runs.
    if (Human* h = p.person_of(e.name)) h->ranAnime(e.picture);
    else p.effect_fault(e, "anime: no " + e.name + " in this build");
    return false;
}

bool EffectSteps::picture(TalkPlace& p, const CEffect& e, EffectCursor&) {
    if (e.name == "leader") p.layer_.record().pc_sprite1->set_texture(e.picture);
    else if (engine::Sprite* m = p.member_sprite(e.name)) {
        // "pc{member3}_5.png": the sheet of whoever stands in the slot.
        if (std::string f = p.sheet_picture(e.picture, 0); !f.empty()) m->set_texture(f);
    }
    else if (engine::Sprite* f = p.figure(e.name)) f->set_texture(e.picture);
    else p.effect_fault(e, "picture: no figure " + e.name + " in this build");
    return false;
}

bool EffectSteps::stand(TalkPlace& p, const CEffect& e, EffectCursor&) {
    if (e.name == "target") {
        // Only the point the talk opens its window and portraits by: the sprite stays, and the
        // next walk tick takes the target from it again.
        p.layer_.pc_pos[0] = at_of(e);
        return false;
    }
    if (e.step) {
        // A walk step, facing `code`: the sprite glides there and the exit test follows; where
        // the square blocks the step the leader stands there at once instead.
        if (e.number != 0) p.layer_.pc_dir = e.number;
        if (p.layer_.step_leader_to(at_of(e))) return false;
    }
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

bool EffectSteps::stand_party(TalkPlace& p, const CEffect& e, EffectCursor&) {
    // Without `members` the whole party is placed at once; with it, the first N step there.
    if (e.members == 0) p.teleport_party(at_of(e), {e.view.x, e.view.y});
    else p.stand_party(at_of(e), e.members, {e.view.x, e.view.y});
    return false;
}

bool EffectSteps::people_timer(TalkPlace& p, const CEffect& e, EffectCursor&) {
    p.party_tick_ = e.name == "start" ? e.members : 1;
    p.party_cast_ = e.name == "start" && e.cast;
    p.figures_walk_pace_ = e.name == "start" && e.walk_pace;
    p.start_figure_timer(e.name == "start");
    return false;
}

bool EffectSteps::cycle(TalkPlace& p, const CEffect& e, EffectCursor&) {
    if (!p.figure(e.name)) {
        p.effect_fault(e, "cycle: no figure " + e.name + " in this build");
        return false;
    }
    p.cycle_figure(e.name, e.frames, e.seconds);
    return false;
}

bool EffectSteps::order(TalkPlace& p, const CEffect& e, EffectCursor&) {
    if (e.name == "window") {
        // The window and what it shows over the cover (a line spoken in the dark).
        if (p.nodes.mes_window) p.nodes.mes_window->set_z(e.z);
        for (engine::Node* n : {static_cast<engine::Node*>(p.nodes.name_window), static_cast<engine::Node*>(p.nodes.voice_menu)})
            if (n) n->set_z(e.z + 1);
        // Labels the form draws higher stay there, whatever the window does.
        const int text_z = std::max(e.z + 1, p.layer_.def().text_z);
        for (engine::Node* n : {static_cast<engine::Node*>(p.nodes.mes_label), static_cast<engine::Node*>(p.nodes.name_label)})
            if (n) n->set_z(text_z);
        return false;
    }
    if (engine::Node* n = p.mover(e.name)) n->set_z(e.z);
    else p.effect_fault(e, "order: no " + e.name + " in this build");
    return false;
}

// A move holds the rest of its list; one `together` with it starts, and the list goes on
// at once (its writes still waiting for the list's flush).
bool EffectSteps::move_then(TalkPlace& p, const CEffect& e, EffectCursor& c, engine::Node* n, engine::ActionPtr action) {
    if (!e.together) return hold_then(p, c, n, std::move(action));
    after(n, std::move(action), [&p] { p.purse_shown(); });
    return false;
}

bool EffectSteps::move(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    // A move together with its list runs once a build, as a chain's step does: a list that
    // runs again leaves it.
    if (e.together && !p.together_run_.insert(&e).second) return false;
    engine::Node* n = p.mover(e.name);
    if (!n) {
        p.effect_fault(e, "move: no " + e.name + " in this build");
        return false;
    }
    if (e.to_leader) {
        const Point at = p.layer_.pc_pos[0];
        const engine::Vec2 end{at.x + static_cast<float>(e.by.x), at.y + static_cast<float>(e.by.y)};
        if (e.seconds <= 0) {
            n->set_position(end.x, end.y);
            return false;
        }
        return move_then(p, e, c, n, engine::move_to(static_cast<float>(e.seconds), end));
    }
    if (e.path.empty()) return false;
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

bool EffectSteps::fade(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    // A figure fades in from clear (shown first) or out to clear; it stays shown, so a clear
    // figure's fade is also a wait.
    engine::Node* n = p.mover(e.name);
    if (!n) {
        p.effect_fault(e, std::string(e.in ? "fade_in" : "fade_out") + ": no " + e.name + " in this build");
        return false;
    }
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

bool EffectSteps::cover(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    engine::Sprite* cover = p.nodes.overlay;
    if (!cover) {
        p.effect_fault(e, "cover: this place has no cover (form: fade_overlay)");
        return false;
    }
    if (!e.picture.empty()) cover->set_texture(e.picture);
    p.cover_over_text_ = e.over_text;
    // Over the leader, unless the staging puts it over another point of the map.
    if (e.has_at) cover->set_position(at_of(e).x, at_of(e).y);
    else cover->set_position(p.layer_.record().pc_sprite1->position());
    float s = static_cast<float>(e.seconds);
    engine::ActionPtr fade = e.name == "in" ? engine::fade_in(s) : engine::fade_out(s);
    if (!e.together) return hold_then(p, c, cover, std::move(fade));
    // Beside the list: the line that goes on takes taps while the cover still fades.
    after(cover, std::move(fade), [] {});
    return false;
}

bool EffectSteps::view(TalkPlace& p, const CEffect& e, EffectCursor& c) {
    if (e.path.empty()) return false;
    if (e.seconds <= 0) {
        p.layer_.set_position(at_of(e).x, at_of(e).y);
        return false;
    }
    // The view glides there; the walk tick does not recentre it while the map is held.
    return hold_then(p, c, &p.layer_, engine::move_to(static_cast<float>(e.seconds), {at_of(e).x, at_of(e).y}));
}

bool EffectSteps::snap_view(TalkPlace& p, const CEffect&, EffectCursor&) {
    p.snap_view();
    return false;
}

bool EffectSteps::center_view(TalkPlace& p, const CEffect& e, EffectCursor&) {
    // `at`: the view centres that point, as if the leader stood there, until the next tick.
    if (e.has_at) p.layer_.pc_pos[0] = at_of(e);
    p.layer_.setViewPointCenter();
    return false;
}

bool EffectSteps::wait(TalkPlace& p, const CEffect& e, EffectCursor& c) { return wait_then(p, c, e.seconds); }

bool EffectSteps::walk_steps(TalkPlace& p, const CEffect& e, EffectCursor& c) {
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

}  // namespace ril::place::talk
