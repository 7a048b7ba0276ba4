#pragma once
// A place scene with conversations: the place template plus the talk machinery, wired through
// the pattern's hooks. A scene class derives from TalkScene<Cls, Rec> instead of PlaceScene and
// gives its talk data through the hooks below (spots, chests, conversations by number, answers);
// its story triggers open conversations with talk.start or open_after_lead_in.
//
//   class Map1 : public place::talk::TalkScene<Map1, Map1cls> { ... };
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/scenes/place/Overlays.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/scenes/place/talk/Chain.hpp"
#include "game/scenes/place/talk/Chests.hpp"
#include "game/scenes/place/talk/TalkCore.hpp"

namespace ril::place::talk {

// The scene-side half that is the same for every class.
class TalkPlace : protected TalkHost {
public:
    TalkPlace(PlaceLayer& layer, TalkRules rules);
    virtual ~TalkPlace() = default;

    TalkCore talk;
    TalkNodes nodes;

    // The yes/no menu's answer (tag 1 yes, 2 no): the line `answer` leads to. A class whose
    // question acts at once (a warp) overrides this.
    virtual void PushSelect(int tag) { talk.PushSelect(tag); }
    // The scene's conversations by number (kaiwa_no), filled by its constructor. A class whose
    // numbers mean other talks by part or story stage overrides conversation() instead.
    std::map<int, Conversation> conversations;

protected:
    // Binds the record's nodes (made by the build) to the talk machinery.
    void adopt_nodes(PlaceRecord& rec);
    // Adds the talk spots and chests of every part to the points a generated map must hold.
    void add_talk_points(std::vector<Pos>& points) const;

    // A scene's talk data.
    virtual const std::vector<TalkSpot>& talk_spots() const;
    virtual MarkPictures mark_pictures() const { return MarkPictures::ByKind; }
    virtual const std::vector<Chest>* chest_table() const { return nullptr; }

    // TalkHost
    Point leader_target() const override { return layer_.pc_pos[0]; }
    int leader_x() const override { return layer_.pc_x; }
    int leader_y() const override { return layer_.pc_y; }
    int leader_dir() const override { return layer_.pc_dir; }
    int start_no() const override { return layer_.start_no; }
    int current_part() const override { return layer_.part; }
    const Conversation* conversation(int no) override;
    void shop_select(const std::string& greeting, int kind, int stock) override { bare_shop_.shop_select(greeting, kind, stock); }
    void church_select(const std::string& greeting) override { bare_church_.church_select(greeting); }

private:
    PlaceLayer& layer_;
    // Overlay objects the scripts prepare the overlays on; never set up nor added.
    ShopLayer bare_shop_;
    ChurchLayer bare_church_;
};

template <class Cls, class Rec = PlaceRecord>
class TalkScene : public PlaceScene<Cls, Rec>, public TalkPlace {
    using Base = PlaceScene<Cls, Rec>;

public:
    TalkScene() : TalkPlace(*this, Cls::talk_rules()) {}

    bool init() {
        if (!Base::init()) return false;
        adopt_nodes(this->record());
        talk.set_chests(chest_table());
        return true;
    }

    bool touch_began(const engine::Touch&) override { return talk.touch_began(); }
    void kaiwaupdate(float dt) override { talk.kaiwaupdate(dt); }

    // The usual rules; a class hides this to take its variants.
    static TalkRules talk_rules() { return {}; }

    // Opens the conversation a story trigger prepared, once its lead-in has passed.
    virtual void event_start() { talk.mes_posset(); }

protected:
    // A story trigger's conversation behind a lead-in of `seconds`: the pad and menu hide at
    // once; event_start opens the window when the lead-in has passed (taps do nothing until
    // then). The trigger holds the map ("eventstop") itself, before it moves the party or the
    // view; kaiwa_cnt stays as the trigger leaves it (a class that counts line 1 from the
    // trigger on sets it).
    void open_after_lead_in(int no, int max, double seconds) {
        this->kaiwa_no = no;
        this->kaiwa_max = max;
        PlaceLayer::show(Overlay::Pad, false);
        PlaceLayer::show(Overlay::Menu, false);
        after(this->rec().mes_label, engine::fade_in(seconds), [this] { event_start(); });
    }

    std::vector<Pos> map_points() const override {
        std::vector<Pos> points = PlaceLayer::map_points();
        add_talk_points(points);
        return points;
    }
    void bikuri_check() override { talk.bikuri_check(talk_spots(), mark_pictures()); }
    void mes_posset() override { talk.mes_posset(); }
    void kaiwa_end() override { talk.kaiwa_end(); }

    // TalkHost, carried out by the place layer.
    void show(Overlay which, bool visible) override { PlaceLayer::show(which, visible); }
    void stop_walk_timer() override { PlaceLayer::stop_walk_timer(); }
    void open_scene(const std::string& c, int entry, float fade) override { PlaceLayer::open_scene(c, entry, fade); }
    void open_battle(float fade) override { PlaceLayer::open_battle(fade); }
    void chest_opened(const Chest& c) override { Cls::chest_sprite_opened(this->rec(), c); }
    void gather_party() override {
        for (int s = 1; s < 4; ++s) this->pc_pos[s] = this->pc_pos[0];
        PlaceLayer::party_z(0, 4);
        this->setPlayerPosition();
        this->pc_dir = this->pc_dir2 = this->pc_dir3 = this->pc_dir4 = 0;
    }

public:
    // Classes that draw chests as sprites hide this.
    static void chest_sprite_opened(Rec&, const Chest&) {}
};

}  // namespace ril::place::talk
