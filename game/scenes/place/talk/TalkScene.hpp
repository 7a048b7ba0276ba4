#pragma once
// A place scene with conversations: the place template plus the talk machinery, wired through
// the pattern's hooks. A scene class derives from TalkScene<Cls, Rec> instead of PlaceScene and
// gives its talk data through the hooks below (spots, chests, conversations by number, answers);
// its story triggers open conversations with talk.start or open_after_lead_in.
//
//   class Map1 : public place::talk::TalkScene<Map1, Map1cls> { ... };
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "game/core/Keys.hpp"
#include "game/scenes/content/Content.hpp"
#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/FormRules.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/scenes/place/talk/Chain.hpp"
#include "game/scenes/place/talk/Chests.hpp"
#include "game/scenes/place/talk/Inn.hpp"
#include "game/scenes/place/talk/TalkCore.hpp"

namespace ril {
class CasinoLayer;
class ChurchLayer;
class ShopLayer;
}  // namespace ril

namespace ril::place::talk {

// The scene-side half that is the same for every class.
class TalkPlace : protected TalkHost {
public:
    TalkPlace(PlaceLayer& layer, TalkRules rules);
    virtual ~TalkPlace();

    TalkCore talk;
    TalkNodes nodes;

    // The yes/no menu's answer (tag 1 yes, 2 no): the line `answer` leads to. A class whose
    // question acts at once (a warp) overrides this.
    virtual void PushSelect(int tag) { talk.PushSelect(tag); }
    // The scene's conversations by number (kaiwa_no), filled by its constructor. A class whose
    // numbers mean other talks by part or story stage overrides conversation() instead.
    std::map<int, Conversation> conversations;

    // --- content (the class's file: spots, chests, people, inn, triggers, talks, chains) ---
    // A named piece of real logic the content calls with {hook: NAME}.
    void register_hook(const std::string& name, std::function<void()> fn);
    // A hook that works on the line being produced (null outside a line).
    void register_line_hook(const std::string& name, std::function<void(LineRun*)> fn);
    // A speaker of the file ("unknown") or a party character with a face ("sid 13").
    Speaker content_speaker(const std::string& who) const;
    // A named hook whose result chooses the line an answer leads to ({yes: {hook: NAME, 1: 5}}).
    void register_choice(const std::string& name, std::function<int()> fn);
    // Starts or advances the chain `name` (calls after its last step do nothing).
    void run_chain(const std::string& name);
    // Runs `list` from `from`: an effect that takes time holds the rest until it ends; `done`
    // runs after the last. `run` is the line being produced (null in chains and triggers).
    void run_effects(const content::Effects& list, std::size_t from, LineRun* run, std::function<void()> done = {});
    // Opens the talk `name` as conversation number `no`, behind a lead-in when `lead_in` >= 0.
    void open_talk(const std::string& name, int no, double lead_in);
    // The conversation built from a talk of the file (null when it has none of that name).
    const Conversation* content_talk(const std::string& name);
    const content::PlaceContent* content() const { return content_; }
    // The file's talk that conversation `no` plays now (null: none of the file's).
    const content::TalkDef* talk_def(int no) { return content_ ? content_->talk(talk_for(no)) : nullptr; }
    // A story figure of the content (null until placed).
    engine::Sprite* figure(const std::string& name) const;
    // A person named "person N" (null when there is none).
    Human* person_of(const std::string& name) const;
    // A node of the shell's own (a caption) that effects move and fade by `name`.
    void name_node(const std::string& name, engine::Node* node);
    // A node named so, or a caption figure (null when there is none).
    engine::Node* named_node(const std::string& name) const;
    // The talk spots in force, and spot `no` opened as the mark check and OK open it (a tool
    // opens each one as a player would).
    const std::vector<TalkSpot>& live_spots() const { return talk_spots(); }
    // The cover fading out last was one its row lets lift over the text (`over_text`).
    bool cover_over_text() const { return cover_over_text_; }
    void open_spot(int no, int max) {
        if (!talk.window_open()) forced_talk_.clear();
        talk.start(no, max);
    }

protected:
    // Takes the class's content: its spots, chests and inn become the scene's.
    void use_content(const content::PlaceContent* c);
    // The file's people of this part and story state.
    void make_content_cast();
    // The file's trigger rows of a slot, in order; true when one ended the tick.
    bool content_triggers(content::TriggerDef::Slot slot);
    // A real step clears the rows that hold until the next one.
    void content_real_step();
    // A mark check leaves the talk a script opened; true when there was one to leave.
    bool forget_forced_talk() {
        if (layer_.kaiwa_no == 0 || talk.window_open() || forced_talk_.empty()) return false;
        forced_talk_.clear();
        return true;
    }
    // A chest of the file drawn as a sprite shows it open.
    void show_chest_opened(const Chest& c);
    // The file's shut doors of this part.
    void make_content_things();
    // True for a person the menu does not freeze.
    bool keeps_moving(int no) const;
    int answer(int no, int tag) override;
    void answer_sound(const content::AnswerDef& a, int tag);
    std::string hook_answer(const content::AnswerDef& a);
    int toll(const content::TalkDef& t, const content::AnswerDef& a, int line);
    // The people timer of the figures with a walk code.
    virtual void start_figure_timer(bool on) = 0;
    void step_figures();
    // The view's hooks the effects need (carried out by the place layer).
    virtual void snap_view() = 0;
    virtual void stage_leader_visible(bool v) = 0;
    // The slot's walk code and its picture by the party rule.
    virtual void turn_member(int slot, int code) = 0;
    // Party slot `slot`'s picture at walk code `code` by the place's party rule.
    virtual std::string member_picture(int slot, int code) = 0;
    bool party_cast_ = false;  // while the people timer runs, slot k shows character k (a scene staged for the first party)
    bool figures_walk_pace_ = false;  // the people timer ticks as often as the walk ("pcmove")
    // A figure's picture: a walk sheet ("pc5_%d.png") drawn at `code`, one picture, or "party N":
    // party slot N's own sheet by the place's party rule (so a costume set shows in cut-scenes too).
    std::string sheet_picture(const std::string& sheet, int code);
    virtual int member_code(int slot) const = 0;
    virtual void stand_party(Point at, int members, Pos view) = 0;
    virtual void teleport_party(Point at, Pos view) = 0;

    // Binds the record's nodes (made by the build) to the talk machinery.
    void adopt_nodes(PlaceRecord& rec);
    // Adds the talk spots and chests of every part to the points a generated map must hold.
    void add_talk_points(std::vector<Pos>& points) const;
    // The file's people of this part and story state, and the chests of this part.
    std::vector<Pos> cast_points() const;
    // The chest sprites of this build.
    const std::map<int, engine::Sprite*>& chest_sprites() const { return chest_sprites_; }
    // The figures that close their square while they show (chests drawn as figures).
    const std::vector<engine::Sprite*>& closing_figures() const { return closing_figures_; }

    // A scene's talk data.
    virtual const std::vector<TalkSpot>& talk_spots() const;
    virtual MarkPictures mark_pictures() const { return MarkPictures::ByKind; }
    virtual const std::vector<Chest>* chest_table() const;

    // TalkHost
    Point leader_target() const override { return layer_.pc_pos[0]; }
    int leader_x() const override { return layer_.pc_x; }
    int leader_y() const override { return layer_.pc_y; }
    int leader_dir() const override { return layer_.pc_dir; }
    int start_no() const override { return layer_.start_no; }
    int current_part() const override { return layer_.part; }
    Point view_offset() const override { return layer_.view_heading(); }
    const Conversation* conversation(int no) override;
    void shop_select(const std::string& greeting, int kind, int stock) override;
    void church_select(const std::string& greeting) override;

private:
    friend struct EffectSteps;
    struct Figure {
        engine::Sprite* sprite = nullptr;
        std::string sheet;  // "pc5_%d.png": the picture of each walk code
        int code = 0;
        int walk = 0;       // 2: four frames (moveReturn2), 3: two frames (moveReturn3), 0: still
        int frames = 0;     // a running picture cycle through 1..frames
    };
    void repicture(Figure& f);  // the figure's sheet at its code, unless the sheet names nobody
    Conversation door_conversation(const content::DoorDef& d);
    void use_chests(const content::PlaceContent& c);
    TalkSpot content_spot(const content::PlaceContent& c, const content::SpotDef& d);
    void use_chest_spots(const content::PlaceContent& c);
    void use_doors(const content::PlaceContent& c);
    void use_inn(const content::InnDef& d);
    std::map<const content::DoorDef*, engine::Sprite*> door_sprites_;
    // Party slot 2-4 named by an effect ("member2"), else 0; and that slot's walk code.
    static int member_slot(const std::string& name);
    int& member_dir(int slot);
    int party_tick_ = 1;  // the people timer also steps party members 2 .. this from their walk codes
    bool purse_changed = false;
    void purse_shown();  // the money display shows what the effects added, once they end
    void cycle_figure(const std::string& name, int frames, double seconds);
    void cycle_tick(const std::string& name, double seconds);
    engine::Node* mover(const std::string& name);
    // An effect that names what this build does not hold: a fault at the effect's row, never
    // a silent skip.
    void effect_fault(const content::Effect& e, const std::string& what) const;
    // "member2".."member4": that party slot's sprite.
    engine::Sprite* member_sprite(const std::string& name) const;
    Speaker speaker_of(const std::string& who) const;
    Conversation build_conversation(const content::TalkDef& t);
    std::string talk_for(int no);
    // The talk the file's spots give conversation `no` under the keys as they are now.
    std::string spot_talk(int no);

    const content::PlaceContent* content_ = nullptr;
    std::vector<TalkSpot> content_spots_;
    std::vector<Chest> content_chests_;
    std::unique_ptr<Inn> inn_;
    std::map<std::string, Conversation> built_;
    std::map<std::string, std::function<void(LineRun*)>> hooks_;
    std::map<std::string, std::function<int()>> choices_;
    int leader_walk_ = 0;  // the leader marks time on the people timer (2: four frames)
    std::map<std::string, int> chain_step_;
    std::set<std::string> loops_;  // chains going round until {end_loop: NAME}
    int loop_depth_ = 0;
    bool cover_over_text_ = false;  // loop steps run within one another in this frame (none took time)
    std::set<const content::Effect*> together_run_;  // moves together with their lists, run this build
    std::map<std::string, Figure> figures_;
    std::map<int, engine::Sprite*> chest_sprites_;
    std::vector<engine::Sprite*> closing_figures_;
    std::vector<char> fired_;  // trigger rows latched for the build or the step
    std::string forced_talk_;
    int forced_no_ = 0;
    std::string opened_talk_;  // the talk conversation `opened_no_` opened with
    int opened_no_ = 0;
    engine::Node* clock_ = nullptr;
    // The content's stepped walk under way: its legs, where the leader stands on it, and what
    // runs once it ends.
    struct StepWalk {
        const content::Effect* effect = nullptr;
        std::size_t leg = 0;
        int stayed = 0;
        Point at;
        std::function<void()> then;
    };
    StepWalk walk_;
    void step_walk();
    std::map<std::string, engine::Node*> named_nodes_;

    PlaceLayer& layer_;
    // Overlay objects the scripts prepare the overlays on; never set up nor added.
    std::unique_ptr<ShopLayer> bare_shop_;
    std::unique_ptr<ChurchLayer> bare_church_;
    std::unique_ptr<CasinoLayer> bare_casino_;
};

// The place layer with the talk machinery wired through the pattern's hooks: the same for every
// class, built once.
class TalkLayer : public PlaceLayer, public TalkPlace {
protected:
    TalkLayer(const PlaceDef& def, std::unique_ptr<PlaceRecord> record, TalkRules rules);

    // The party-picture rule (a class may show a member in another look) and the sprite's picture.
    using PlaceCore::party_picture;
    using PlaceLayer::party_picture;

public:
    bool init();

    bool touch_began(const engine::Touch&) override;
    void kaiwaupdate(float dt) override;

    // Opens the conversation a story trigger prepared, once its lead-in has passed.
    virtual void event_start();

protected:
    // A story trigger's conversation behind a lead-in of `seconds`: the pad and menu hide at
    // once; event_start opens the window when the lead-in has passed (taps do nothing until
    // then). The trigger holds the map ("eventstop") itself, before it moves the party or the
    // view; kaiwa_cnt stays as the trigger leaves it (a class that counts line 1 from the
    // trigger on sets it).
    void open_after_lead_in(int no, int max, double seconds);

    void make_cast() override;
    bool story_triggers() override;
    bool story_triggers_after_shop() override;
    void on_real_step() override;
    void on_build() override;
    void people_pause(bool paused) override;
    void start_figure_timer(bool on) override;
    void restart_timers(bool people) override;
    void snap_view() override;
    void stage_leader_visible(bool v) override;
    void turn_member(int slot, int code) override;
    std::string member_picture(int slot, int code) override;
    int member_code(int slot) const override;
    void stand_party(Point at, int members, Pos view) override;
    // The whole party on `at` at once, the view at `view`; the leader's step is taken from there.
    void teleport_party(Point at, Pos view) override;

    std::vector<Pos> map_points() const override;
    std::vector<Pos> standing_points() const override;
    // A shown person or a chest drawn on the floor (opened or not).
    bool stood_on(TileCoord t) const override;
    void bikuri_check() override;
    void mes_posset() override;
    void kaiwa_end() override;

    // TalkHost, carried out by the place layer.
    void show(Overlay which, bool visible) override;
    void stop_walk_timer() override;
    void open_scene(const std::string& c, int entry, float fade) override;
    void open_battle(float fade) override;
    void chest_opened(const Chest& c) override;
    void gather_party() override;
};

template <class Cls, class Rec = PlaceRecord>
class TalkScene : public PlaceScene<Cls, Rec, TalkLayer> {
public:
    TalkScene() : PlaceScene<Cls, Rec, TalkLayer>(Cls::talk_rules()) {
        this->use_content(content::place_content(Cls::data().class_name));
    }

    // The rules its content's form gives; a class hides this to take others.
    static TalkRules talk_rules() { return form_talk_rules(Cls::data().class_name); }
};

}  // namespace ril::place::talk
