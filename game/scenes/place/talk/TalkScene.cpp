/*
 * Connects a place layer to the talk machinery and keeps the tables that a scene's content looks
 * up by name. Hooks, choices and nodes are registered under string keys, and a later entry
 * replaces an earlier one of the same name. Shop and church requests go to bare overlay objects
 * owned here. The point lists are gathered from spots, content and chests, and adopt_nodes must
 * run after the record's nodes exist, since it copies their pointers and rewires the buttons.
 */
#include "engine/timeline.hpp"
#include "game/scenes/place/talk/TalkScene.hpp"

#include "game/games/CasinoLayer.hpp"
#include "game/services/ChurchLayer.hpp"
#include "game/services/ShopLayer.hpp"

namespace ril::place::talk {

// The member talk is declared before nodes and layer_, so it is constructed while both are still
// uninitialised. Its constructor may keep what it is given but must not use the nodes or call back
// into this host.
TalkPlace::TalkPlace(PlaceLayer& layer, TalkRules rules)
    : talk(TalkRefs{layer.kaiwa_no, layer.kaiwa_cnt, layer.kaiwa_max, layer.mes_x, layer.mes_y, layer.mes_cnt,
                    layer.mes_len},
           nodes, *this, rules),
      layer_(layer),
      bare_shop_(std::make_unique<ShopLayer>()),
      bare_church_(std::make_unique<ChurchLayer>()),
      bare_casino_(std::make_unique<CasinoLayer>()) {}

// Out of line: each class's scene would otherwise build the whole talk side's teardown again.
TalkPlace::~TalkPlace() = default;

void TalkPlace::shop_select(const std::string& greeting, int kind, int stock) {
    bare_shop_->shop_select(greeting, kind, stock);
}
void TalkPlace::church_select(const std::string& greeting) { bare_church_->church_select(greeting); }

// The tables' members stay here, out of every shell that registers.
void TalkPlace::register_hook(const std::string& name, std::function<void()> fn) {
    // The wrapper drops the line argument so that plain and line hooks fit one table; the two
    // kinds therefore share their names too.
    hooks_[name] = [fn = std::move(fn)](LineRun*) { fn(); };
}
void TalkPlace::register_line_hook(const std::string& name, std::function<void(LineRun*)> fn) {
    hooks_[name] = std::move(fn);
}
void TalkPlace::register_choice(const std::string& name, std::function<int()> fn) { choices_[name] = std::move(fn); }
void TalkPlace::name_node(const std::string& name, engine::Node* node) {
    named_nodes_[name] = node;
    if (auto* tl = engine::timeline()) tl->name(node, name);
}
engine::Node* TalkPlace::named_node(const std::string& name) const {
    // Uses find so that asking for an unknown name does not add a null entry.
    auto it = named_nodes_.find(name);
    return it == named_nodes_.end() ? nullptr : it->second;
}

void TalkPlace::add_talk_points(std::vector<Pos>& points) const {
    for (const TalkSpot& s : talk_spots()) points.push_back({s.x, s.y});
    if (const std::vector<Chest>* chests = chest_table())
        for (const Chest& c : *chests) points.push_back({c.x, c.y});
}

std::vector<Pos> TalkPlace::cast_points() const {
    std::vector<Pos> points;
    const int part = layer_.part;
    if (content_) {
        // Taken once, so all rows are judged against the same story state.
        SceneValues v = layer_.scene_values();
        // Part 0 means every part: in part 2, rows marked 0 or 2 are kept and rows marked 1 are
        // dropped.
        for (const content::PersonDef& p : content_->people)
            if ((p.part == 0 || p.part == part) && p.when.holds(v)) points.push_back({p.at.x, p.at.y});
        for (const content::FigureDef& f : content_->figures)
            if (f.closes && (f.part == 0 || f.part == part) && f.when.holds(v)) points.push_back({f.at.x, f.at.y});
    }
    // Chests are filtered by part alone and are added even when the scene has no content.
    if (const std::vector<Chest>* chests = chest_table())
        for (const Chest& c : *chests)
            if (c.part == 0 || c.part == part) points.push_back({c.x, c.y});
    return points;
}

void TalkPlace::adopt_nodes(PlaceRecord& r) {
    nodes.layer = r.field_layer;
    nodes.yes_no_menu = r.yes_no_menu;
    nodes.voice_menu = r.voice_menu;
    nodes.bikuri = r.bikuri;
    nodes.pc_event = r.pc_event;
    nodes.pc_face = r.pc_face;
    nodes.mes_window = r.mes_window;
    nodes.mes_label = r.mes_label;
    nodes.name_window = r.name_window;
    nodes.name_label = r.name_label;
    nodes.overlay = r.overlay;
    auto bind = [](engine::Menu* menu, std::function<void(engine::Node*)> fn) {
        // A scene built without questions has no yes/no menu, so null is accepted here.
        if (!menu) return;
        for (engine::Node* n : menu->children())
            if (auto* item = dynamic_cast<engine::MenuItemImage*>(n)) item->set_callback(fn);
    };
    // Goes through the virtual PushSelect, so a class that acts on the answer at once receives the
    // tag itself.
    bind(r.yes_no_menu, [this](engine::Node* sender) { PushSelect(sender->tag()); });
    bind(r.voice_menu, [this](engine::Node*) { talk.VoiceSelect(); });
}

}  // namespace ril::place::talk
