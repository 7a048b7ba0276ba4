// What a form means beyond its file: the catalogues it must agree with, and the place pattern's
// definition of its place.
#include "game/scenes/content/Form.hpp"

#include "game/core/KeyCatalogue.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/scenes/place/PlaceData.hpp"

namespace ril::content {

namespace {

using place::PlaceDef;

struct Switch {
    const char* name;
    bool PlaceDef::*member;
};

// The switches a form may turn on or off beside its kind.
constexpr Switch kSwitches[] = {
    {"talk_plates", &PlaceDef::talk_plates},
    {"yes_no", &PlaceDef::yes_no},
    {"fade_overlay", &PlaceDef::fade_overlay},
    {"shop", &PlaceDef::shop},
    {"church", &PlaceDef::church},
    {"casino", &PlaceDef::casino},
    {"gps", &PlaceDef::gps},
    {"ruby_step", &PlaceDef::ruby_step},
    {"pad_hidden_at_start", &PlaceDef::pad_hidden_at_start},
    {"battle_keeps_part", &PlaceDef::battle_keeps_part},
    {"view_init_always", &PlaceDef::view_init_always},
    {"exit_writes_start_pos", &PlaceDef::exit_writes_start_pos},
    {"walk_during_talk", &PlaceDef::walk_during_talk},
    {"keep_music_on_change", &PlaceDef::keep_music_on_change},
    {"exit_stops_music", &PlaceDef::exit_stops_music},
    {"encounters", &PlaceDef::encounters},
    {"battle_return", &PlaceDef::battle_return},
    {"menu_restarts_people", &PlaceDef::restart_npc_timer},
};

const Switch* switch_named(const std::string& name) {
    for (const Switch& s : kSwitches)
        if (name == s.name) return &s;
    return nullptr;
}

place::Overlay overlay_named(const std::string& n) {
    using place::Overlay;
    if (n == "gold") return Overlay::Gold;
    if (n == "shop") return Overlay::Shop;
    if (n == "church") return Overlay::Church;
    if (n == "casino") return Overlay::Casino;
    return Overlay::Gps;
}

}  // namespace

bool form_switch(const std::string& name) { return switch_named(name) != nullptr; }

void check_form(const FormDef& f, const std::string& class_name, Faults error) {
    for (const std::string* to : {&f.escape_to, &f.escape_to2})
        if (!to->empty() && !find_place(*to))
            error(f.escape_line, "escape to \"" + *to + "\", which is not in the place catalogue");
    if (!f.crack_journey_until.empty() && !keys::known_key(f.crack_journey_until))
        error(f.crack_line, "unknown key \"" + f.crack_journey_until + "\" (not in the key catalogue)");
    const PlaceRow* row = find_place(class_name);
    if (f.map_id != 0 && row && row->first_map != 0)
        error(f.map_id_line, "map_id: the place catalogue gives " + class_name + " its map ids (" +
                                 std::to_string(row->first_map) + " ...)");
}

place::PlaceDef place_def_of(const FormDef& f) {
    using namespace place;
    PlaceDef d;
    d.form = Form::Town;
    d.step = StepForm::Town;
    d.gate = SpellGate::Warp;
    if (f.kind == "church_town" || f.kind == "shop_town") {
        // The shop (and church) overlays, the inn's yes/no menu and the cover its night fades in.
        d.shop = true;
        d.church = f.kind == "church_town";
        d.yes_no = true;
        d.fade_overlay = true;
    } else if (f.kind == "dungeon") {
        // Random battles that come back to the floor they left; the escape spell out.
        d.form = Form::Dungeon;
        d.step = StepForm::Battle;
        d.gate = SpellGate::Escape;
        d.escape_target = f.escape_to.c_str();
        if (!f.escape_to2.empty()) d.escape_target2 = f.escape_to2.c_str();
        d.escape_entry = f.escape_entry;
        d.escape_entry2 = f.escape_entry2;
        d.encounters = true;
        d.battle_return = true;
    } else if (f.kind == "world_map") {
        // Encounters on "encount"/"topography", rebuilt at the battle position with the entry
        // reset on every build, exits that write only the keys their row lists.
        d.form = Form::WorldMap;
        d.step = StepForm::Battle;
        d.encounters = true;
        d.battle_return = true;
        d.view_init_always = true;
        d.exit_writes_start_pos = false;
        d.walk_during_talk = true;
    }
    if (f.preset == "prince") {
        // The prince's chapter: every slot shows its stored character, and "dlc" hides nobody.
        // Only his own world maps draw him leading at the build (`build_leader_chara: 6`).
        d.gate = SpellGate::Warp2;
        d.build_pictures = d.step_pictures = Pictures::SlotKeys;
        d.party_size = PartySize::NoDlc;
    }
    if (f.music) d.music = *f.music;
    if (f.gate == "none") d.gate = SpellGate::None;
    if (f.gate == "warp") d.gate = SpellGate::Warp;
    if (f.gate == "warp2") d.gate = SpellGate::Warp2;
    if (f.gate == "escape") d.gate = SpellGate::Escape;
    if (f.gate == "rebuild") d.gate = SpellGate::Rebuild;
    for (const QuietPart& q : f.quiet_parts) {
        place::QuietPart quiet{q.part, nullptr};
        if (!q.when.empty()) quiet.when = [w = q.when](const SceneValues& s) { return w.holds(s); };
        d.quiet_parts.push_back(std::move(quiet));
    }
    d.menu_pause_parts = f.menu_pause_parts;
    d.cover = f.cover;
    d.text_z = f.text_z;
    if (f.cover_written) d.fade_overlay = true;
    for (const std::string& o : f.overlay_order) {
        Overlay which = overlay_named(o);
        d.overlay_order.push_back(which);
        d.shop = d.shop || which == Overlay::Shop;
        d.church = d.church || which == Overlay::Church;
        d.casino = d.casino || which == Overlay::Casino;
    }
    auto rule = [](const std::string& name) {
        return name == "slot_keys" ? Pictures::SlotKeys : name == "member_keys" ? Pictures::MemberKeys : Pictures::Shared;
    };
    if (!f.pictures.empty()) d.build_pictures = d.step_pictures = rule(f.pictures);
    if (!f.step_pictures.empty()) d.step_pictures = rule(f.step_pictures);
    if (f.party_size == "default") d.party_size = PartySize::Default;
    if (f.party_size == "dlc_lineup") d.party_size = PartySize::DlcLineup;
    if (f.party_size == "no_dlc") d.party_size = PartySize::NoDlc;
    if (f.build_leader_chara >= 0) d.build_leader_chara = f.build_leader_chara;
    d.factory_entries = f.factory_entries;
    for (const auto& [name, on] : f.flags)
        if (const Switch* s = switch_named(name)) d.*(s->member) = on;
    return d;
}

}  // namespace ril::content
