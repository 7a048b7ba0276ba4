/*
 * Reports a talk's shown lines and the fate of its taps to the engine's timeline, and records
 * nothing when engine::timeline() gives null. A line becomes one event whose fields are read from
 * the TalkNodes at the moment of the call, so the nodes must already carry the new line's pictures
 * and visibility. A plate, name, face or portrait that is null or hidden is written as "-".
 */
#include "game/scenes/place/talk/TalkTimeline.hpp"

#include "engine/label.hpp"
#include "engine/sprite.hpp"
#include "engine/timeline.hpp"
#include "game/scenes/place/talk/TalkNodes.hpp"

namespace ril::place::talk {

namespace {
// Null counts as hidden, so a true result also lets the caller follow the pointer.
bool shown(const engine::Node* n) { return n && n->visible_in_tree(); }

std::string picture_or_none(const engine::Node* n) { return shown(n) ? n->picture() : std::string("-"); }
}  // namespace

void timeline_line(const TalkNodes& nodes, int no, int row, const std::string& text, bool english) {
    auto* tl = engine::timeline();
    if (!tl) return;
    // The window's label types the line out: the line says it whole, once.
    tl->quiet_text(nodes.mes_label);
    tl->name(nodes.mes_label, "mes_label");
    tl->name(nodes.name_label, "name_label");
    auto e = tl->event("line");
    e.add("talk", no).add("row", row).add("lang", english ? "en" : "ja").add("text", text);
    if (const engine::Node* w = nodes.mes_window) {
        tl->watch(w, "mes_window");
        e.add("window", w->picture()).add("shown", shown(w)).add("at", engine::Timeline::on_screen(w)).add("z", w->z());
        e.add("covers", tl->cover_list(w));
    }
    e.add("plate", picture_or_none(nodes.name_window));
    e.add("name", shown(nodes.name_label) ? nodes.name_label->text() : std::string("-"));
    e.add("face", picture_or_none(nodes.pc_face));
    e.add("portrait", picture_or_none(nodes.pc_event));
    if (shown(nodes.pc_event)) e.add("portrait_at", engine::Timeline::on_screen(nodes.pc_event));
    e.add("voice_button", shown(nodes.voice_menu));
}

// The answer is true without a timeline as well, so recording does not change how a tap is
// handled.
bool timeline_tap(bool taken, const char* what, int no, int row) {
    if (auto* tl = engine::timeline())
        tl->event(taken ? "tap.taken" : "tap.ignored").add(taken ? "did" : "why", what).add("talk", no).add("row", row);
    return true;
}

}  // namespace ril::place::talk
