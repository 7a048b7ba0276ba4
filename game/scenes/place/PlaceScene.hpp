#pragma once
// The place scene on screen, written once. A place with C++ of its own derives from
// PlaceScene<Cls, Rec> (through TalkScene), takes its data from its content file and overrides the
// hooks it needs; a place without is played by ContentPlace.
//
// The walking, camera, exits and encounters are PlaceCore's; this layer is the PlaceView that
// carries them out on nodes, timers and actions, and the factory that stacks the overlays.
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.hpp"
#include "engine/store.hpp"
#include "game/scenes/Human.hpp"
#include "game/scenes/place/PlaceCore.hpp"

namespace ril::place {

// The nodes of one build. Owned by the live scene layer; plain pointers into its tree.
struct PlaceRecord {
    virtual ~PlaceRecord() = default;

    engine::Scene* root_scene = nullptr;
    engine::Node* key_layer = nullptr;
    engine::Node* menu_layer = nullptr;
    engine::Node* shop_layer = nullptr;
    engine::Node* church_layer = nullptr;
    engine::Node* casino_layer = nullptr;
    engine::Node* gps_layer = nullptr;
    engine::Node* gold_layer = nullptr;
    engine::Layer* field_layer = nullptr;
    engine::Store* user_default = nullptr;
    engine::TileMap* tile_map = nullptr;
    engine::TileMapLayer* meta_layer = nullptr;
    engine::TileMapLayer* encount_layer = nullptr;
    engine::TileMapLayer* topography_layer = nullptr;
    engine::Sprite* pc_sprite1 = nullptr;
    engine::Sprite* pc_sprite2 = nullptr;
    engine::Sprite* pc_sprite3 = nullptr;
    engine::Sprite* pc_sprite4 = nullptr;
    engine::Sprite* mes_window = nullptr;
    engine::Sprite* bikuri = nullptr;
    engine::Sprite* name_window = nullptr;
    engine::Label* name_label = nullptr;
    engine::Label* mes_label = nullptr;
    std::string mes_text;
    engine::Menu* yes_no_menu = nullptr;
    engine::Menu* voice_menu = nullptr;
    engine::Sprite* overlay = nullptr;
    engine::Sprite* pc_event = nullptr;
    engine::Sprite* pc_face = nullptr;
    // People by number (slot 0 unused), sized by the people the part makes, and the animation
    // each was made with (what the menu's close restarts).
    std::vector<Human*> hum;
    std::vector<std::string> hum_anime;

    engine::Sprite* pc_sprite(int slot) const {
        engine::Sprite* const s[4] = {pc_sprite1, pc_sprite2, pc_sprite3, pc_sprite4};
        return s[slot];
    }
};

class PlaceLayer : public engine::Layer, public PlaceCore, protected PlaceView {
public:
    PlaceLayer(const PlaceDef& def, std::unique_ptr<PlaceRecord> record);

    bool init();
    // Swallows every touch; conversations advance here.
    virtual bool touch_began(const engine::Touch& touch);
    // The typewriter tick and, in places with walking people, the people tick.
    virtual void kaiwaupdate(float dt);
    virtual void npcmoveupdate(float dt);

    // Makes person `number` at (x, y) from a people sheet, animating `name` ("FRONT3").
    Human* HumCreate(int number, float x, float y, const std::string& picture, const std::string& name);

    PlaceRecord& record() { return *rec_; }

    // The layer's offset once the camera's glide under way has arrived (its offset now when it
    // stands still): a window opened as the view starts to recentre is placed for the view it
    // will show.
    Point view_heading() const;

    // The entry the factory was called with, set before init (a class whose build depends on
    // it, such as a room number, reads it there).
    int factory_entry = 0;

protected:
    // Makes the part's people, chests and figures (HumCreate ...); runs after the start point
    // is known.
    virtual void make_cast() {}
    void bikuri_check() override;
    // The factory's half after init: overlays, their order and visibility, the entry's view.
    engine::Scene* assemble(int entry);
    void start_timers();
    void stop_timers();
    // Stands the first `members` of the party on `at` for a story scene: their targets and walk
    // codes, the leader's grid position and the view (set at once); one step then glides the
    // sprites there.
    void stage_party(Point at, int members, Pos view);
    // The square holds a shown person.
    bool stood_on(TileCoord t) const override;
    // True when the node stands on the square.
    bool on_square(const engine::Node& n, TileCoord t) const;

    // PlaceView
    Point party_position(int slot) const override;
    void party_place(int slot, Point at) override;
    void party_move(int slot, Point to, float seconds) override;
    void party_picture(int slot, const std::string& picture) override;
    void party_z(int slot, int z) override;
    void party_visible(int slot, bool visible) override;
    void camera_move(ViewPoint to, float seconds, std::function<void()> arrived) override;
    void show(Overlay which, bool visible) override;
    void people_pause(bool paused) override;
    void stop_walk_timer() override;
    void restart_timers(bool people) override;
    void play_se(const std::string& name) override;
    void hide_map_layer(const std::string& name) override;
    void play_bgm(const std::string& name) override;
    void open_scene(const std::string& class_name, int entry, float fade_seconds) override;
    void open_battle(float fade_seconds) override;
    bool warp(SpellGate gate) override;
    void refresh_ruby() override;

private:
    void load_tile_map();
    void make_message_nodes(Point at);

    std::unique_ptr<PlaceRecord> rec_;
    ViewPoint camera_to_{};
    Point party_to_[4]{};  // each member's step under way goes here
};

// `Layer` is PlaceLayer or a layer built on it (the talk layer); `more` goes to its constructor.
template <class Cls, class Rec = PlaceRecord, class Layer = PlaceLayer>
class PlaceScene : public Layer {
public:
    template <class... More>
    explicit PlaceScene(More&&... more) : Layer(Cls::data(), std::make_unique<Rec>(), std::forward<More>(more)...) {
        live_record() = &rec();
    }
    ~PlaceScene() override {
        if (live_record() == &rec()) live_record() = nullptr;
    }

    // The scene at `entry` ("start_pos", written by the caller, picks the part and start).
    static engine::Scene* createScene(int entry) {
        Cls* layer = create(entry);
        return layer ? layer->assemble(entry) : nullptr;
    }
    // A new layer of the class with init run for `entry`; null when init fails.
    static Cls* create(int entry = 0) {
        Cls* layer = engine::make<Cls>();
        layer->factory_entry = entry;
        return layer->init() ? layer : nullptr;
    }
    // The record of the live (last built) instance; null when none lives.
    static Rec*& live_record() {
        static Rec* live = nullptr;
        return live;
    }
    Rec& rec() { return static_cast<Rec&>(this->record()); }
    // The hook names the class registers for its content (none for a plain place).
    static std::vector<std::string> hook_names() { return {}; }
    // The class name its registration gave (RIL_PLACE_SHELL).
    static const char*& shell_name() {
        static const char* name = "";
        return name;
    }
    // Its form and tables, from its content file; a shell with a rule beside them hides this.
    static const PlaceDef& data() { return place_def(shell_name()); }
};

// Registers the factory of every built place class in the scene registry.
void register_place_scenes();
// The data of a built place class, or null for any other name.
const PlaceDef* built_place(std::string_view class_name);
// The content check over every built-in content file (the hooks of the built classes known):
// one "file:line: what" per fault.
std::vector<std::string> check_built_content();

}  // namespace ril::place
