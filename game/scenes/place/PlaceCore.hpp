#pragma once
// The place pattern, written once: the build of a place scene's state, the walk tick, collision,
// camera, exits and random encounters. It works on the store and on a PlaceView, the side that
// owns the nodes (sprites, camera layer, overlays, timers) and opens other scenes, so the same
// code drives the real scene and the tests.
//
// A scene class supplies its PlaceDef and overrides the hooks it needs; the member and operation
// names are the ones every scene shares (moveupdate, setPlayerPosition, move_check, ...).
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/Common.hpp"
#include "game/scenes/place/PlaceData.hpp"
#include "game/scenes/place/PlaceGrid.hpp"

namespace ril::place {


class PlaceView {
public:
    virtual ~PlaceView() = default;
    // Party slots 0 (leader) to 3.
    virtual Point party_position(int slot) const = 0;
    virtual void party_place(int slot, Point at) = 0;
    virtual void party_move(int slot, Point to, float seconds) = 0;
    virtual void party_picture(int slot, const std::string& picture) = 0;
    virtual void party_z(int slot, int z) = 0;
    virtual void party_visible(int slot, bool visible) = 0;
    // Moves the scene's layer to `to`, then calls `arrived`.
    virtual void camera_move(ViewPoint to, float seconds, std::function<void()> arrived) = 0;
    virtual void show(Overlay which, bool visible) = 0;
    // Freezes (true) or restarts (false) every person's animation.
    virtual void people_pause(bool paused) = 0;
    virtual void stop_walk_timer() = 0;
    // Starts the walk and typewriter timers again with the stored intervals (and the people
    // timer with "npcmove" when asked).
    virtual void restart_timers(bool people) = 0;
    virtual void play_se(const std::string& name) = 0;
    // Hides the tile map's layer of that name (nothing when the map has none).
    virtual void hide_map_layer(const std::string& name) = 0;
    virtual void play_bgm(const std::string& name) = 0;  // "0" stops the music
    virtual void open_scene(const std::string& class_name, int entry, float fade_seconds) = 0;
    virtual void open_battle(float fade_seconds) = 0;
    // The warp chosen in the menu; true when it started a change of scene.
    virtual bool warp(SpellGate gate) = 0;
    // The money display's ruby count read again from the store.
    virtual void refresh_ruby() = 0;
};

// Loads a part's tile codes; nullopt when the map file is missing.
using GridLoader = std::function<std::optional<PlaceGrid>(const std::string& tmx)>;

class PlaceCore {
public:
    explicit PlaceCore(const PlaceDef& def) : def_(def) {}
    virtual ~PlaceCore() = default;
    PlaceCore(const PlaceCore&) = delete;
    PlaceCore& operator=(const PlaceCore&) = delete;

    const PlaceDef& def() const { return def_; }
    void attach(PlaceView* view) { view_ = view; }

    // The state part of the build: part, tile codes, start point, party pictures and sizes, the
    // entry reset. Runs before the timers start.
    void build(const GridLoader& load);

    // --- walk tick chain ---
    void moveupdate(float dt = 0);
    // False when the square ahead blocks the step (nothing moves).
    bool setPlayerPosition();
    // A story scene's walk step onto `at`: the sprite glides there as on a tick's step, the grid
    // position is `at`, and once the view arrives the exits and the encounter roll run, though
    // the scene holds the map. False when the step is blocked (nothing moved).
    bool step_leader_to(Point at);
    void pc_pos_change();
    void setViewPointCenter();
    void move_check();
    // Change to another part of this place (places) through a rebuild of the own class.
    void map_change(int entry);
    // The world maps' common prelude of an exit.
    void map_change();

    // True once an exit, encounter or spell has started a change of scene: nothing more fires
    // until the scene is replaced.
    bool leaving() const { return leaving_; }
    // What the scene's conditions see now.
    SceneValues scene_values() const;
    // A point on the map that is not a wall the party could not leave.
    bool standable(Point p) const;
    // A square a step may enter: free or an open gate on "meta", and on a generated floor no one
    // standing on it.
    bool passable(TileCoord t) const;
    // Opens another scene and marks this one left: nothing fires here after it.
    void leave_to(const std::string& class_name, int entry, float fade, bool white = false);

    // --- layer members ---
    int pc_dir = 0, pc_dir2 = 0, pc_dir3 = 0, pc_dir4 = 0;
    int last_dir = 0;
    int change_flg = 0;
    int kaiwa_no = 0, kaiwa_cnt = 0, kaiwa_max = 0;
    int mes_x = 0, mes_y = 0;
    int pc_x = 0, pc_y = 0;
    int mes_cnt = 0, mes_len = 0;
    int yado_cnt = 0;
    int event_cnt = 0;
    int map_no = 0;
    int start_no = 0;
    int part = 1;  // the part (sub-map) chosen by the entry
    int entry_in_force = 0;  // the spawn row the build used
    int floor = 0;  // the floor or room of a class that serves several (0: none)
    bool entry_unlisted = false;  // "start_pos" had no row and was built as the class's unlisted entry
    bool entry_view = false;  // the view follows the opener's entry (PartChoice::entry_view)
    std::string build_music;  // the music the build chose ("" none)

    // --- record state ---
    Point pc_pos[4];
    TileCoord tile_pos;
    Point move_vec;
    PlaceGrid grid;
    std::string tmx;
    Common common;
    bool built_after_battle = false;
    // A scripted walk of the content runs: it passes through walls and no exit is tested.
    bool scripted_walk = false;
    // The next exit test follows a story scene's own step: its roll ignores the scene's hold.
    bool roll_while_held = false;

protected:
    // Hooks a scene overrides; each default is the plain place. Data that only varies (music,
    // spawn rows, exits, encounter and picture rules) belongs in the PlaceDef instead.
    // Story triggers of the tick, after the position copy; true when one fired (it ends the tick).
    virtual bool story_triggers() { return false; }
    // The second trigger slot, after the shop step and before the menu test.
    virtual bool story_triggers_after_shop() { return false; }
    // The "!" mark test after each tick's frames.
    virtual void bikuri_check() { kaiwa_no = 0; }
    // OK on the pad with no conversation open.
    virtual void mes_posset() {}
    virtual void kaiwa_end() { kaiwa_cnt = 0; }
    // At the start of every walk tick that runs (the ending scene's own step).
    virtual void walk_tick() {}
    // After every step that really moved (clears latches a trigger set).
    virtual void on_real_step() {}
    // A wall tile that lets the party pass (locked doors once their key is set).
    // The default: the gates of the place's tables.
    virtual bool door_passes(std::uint32_t gid) const;
    // False while a scripted walk passes through walls.
    virtual bool walls_block() const { return true; }
    // True while a cut-scene holds the place: no exit or encounter is tested.
    virtual bool exits_paused() const { return false; }
    // Story state that keeps encounters away (beyond a story scene holding the map).
    virtual bool encounter_allowed() const { return true; }
    // True for a class that steps from touches (take_step) instead of the walk tick; the tick
    // then only ends a talk the pad turns from, or opens one on OK.
    virtual bool steps_by_touch() const { return false; }
    // Seconds of the party's step and of the camera's glide ("amove" as the settings allow).
    virtual float step_seconds() const;
    virtual float view_seconds() const;
    // Build-time writes after the entry reset (warp keys, revival town); flushed by the caller.
    virtual void on_build() {}
    // The part of this build: the PlaceDef's chooser, unless a class decides by its own state
    // (members it keeps, the factory's entry).
    virtual PartChoice part_choice(int start_no);
    // Every point the generated map (for a missing tile map) must hold with its margin: the
    // place tables' points, and whatever else a scene stands someone or something on.
    virtual std::vector<Pos> map_points() const;
    // Where this build stands people and chests: their squares are closed but drawn as floor.
    virtual std::vector<Pos> standing_points() const { return {}; }
    // True while someone or something stands on the square (a shown person, a chest): a
    // generated floor closes it, where a real tile map's "meta" would.
    virtual bool stood_on(TileCoord) const { return false; }
    // The walls of the place's tables that apply to this build (part, variant, tile map file).
    std::vector<WallRow> walls_in_force() const;

    // Picture of a party slot (1-4) for a walk code, at the build or on a step: the PlaceDef's
    // rule, unless a class shows a member in another look for a stage.
    virtual std::string party_picture(int slot, int code, bool at_build);
    void fire_exit(const ExitRow& row);
    // The gates' tiles on a generated map.
    void place_gates();

    // The phases of the walk tick; a true result ends the tick.
    bool ruby_refresh();
    bool spell_gate();
    void shop_closed();
    bool menu_pauses() const;
    bool menu_open();
    void menu_closed();
    void walk_step();
    // One step by pad code `move` (1-4), or OK (5): the party's places, walk codes and pictures,
    // the mark, then the move itself.
    void take_step(int move);
    // OK on the pad: the spot in reach opens when no talk is open.
    void open_spot();

    const PlaceDef& def_;
    PlaceView* view_ = nullptr;
    bool leaving_ = false;
};

// Party members shown for the rule of a scene ("member", "dlc", "member_dlc1").
int party_count(PartySize rule);

}  // namespace ril::place
