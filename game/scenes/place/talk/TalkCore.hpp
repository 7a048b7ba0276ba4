#pragma once
// Conversations of a place scene: opening one at the leader, producing its lines from the
// scene's tables, the typewriter tick, taps (finish the line, advance, close), speakers with
// portrait, face and voice, and yes/no questions. The counters are the scene's own members; the
// nodes are the scene's TalkNodes; what only the scene can do goes through TalkHost.
#include <optional>
#include <string>
#include <vector>

#include "game/core/Common.hpp"
#include "game/scenes/place/PlaceCore.hpp"
#include "game/scenes/place/talk/Marks.hpp"
#include "game/scenes/place/talk/Script.hpp"
#include "game/scenes/place/talk/TalkNodes.hpp"
#include "game/scenes/place/talk/Typewriter.hpp"

namespace ril::place::talk {

struct Chest;

// The scene's side of its conversations.
class TalkHost {
public:
    virtual ~TalkHost() = default;
    // The leader's target position (where the window opens) and grid state.
    virtual Point leader_target() const = 0;
    virtual int leader_x() const = 0;
    virtual int leader_y() const = 0;
    virtual int leader_dir() const = 0;
    virtual int start_no() const = 0;
    virtual int current_part() const = 0;
    // The scene layer's offset: where the view stands over the map.
    virtual Point view_offset() const { return {}; }
    virtual void show(Overlay which, bool visible) = 0;
    virtual void stop_walk_timer() = 0;
    virtual void open_scene(const std::string& class_name, int entry, float fade_seconds) = 0;
    virtual void open_battle(float fade_seconds) = 0;
    // The scene's script: the conversation now numbered `kaiwa_no` (null: none).
    virtual const Conversation* conversation(int kaiwa_no) = 0;
    // The line a yes/no answer (tag 1 yes, 2 no) leads to; 0 leaves the line as it is.
    virtual int answer(int /*kaiwa_no*/, int /*tag*/) { return 0; }
    // Overlays prepared by a greeting line (the menu helper's screens, or their stand-ins).
    virtual void shop_select(const std::string& /*greeting*/, int /*kind*/, int /*stock*/) {}
    virtual void church_select(const std::string& /*greeting*/) {}
    // A chest's sprite shows it open.
    virtual void chest_opened(const Chest& /*chest*/) {}
    // The inn gathers the party on the leader.
    virtual void gather_party() {}
    // The speaker's portrait and face pictures (a scene may show a character in another look).
    virtual std::string portrait_picture(int pc) const;
    virtual std::string face_picture(int pc, int face) const;
};

// The scene's counters, bound by reference (they are members of the scene).
struct TalkRefs {
    int& kaiwa_no;
    int& kaiwa_cnt;
    int& kaiwa_max;
    int& mes_x;
    int& mes_y;
    int& mes_cnt;
    int& mes_len;
};

// Variants a scene class takes.
struct TalkRules {
    QuoteRule quotes = QuoteRule::WithOpenQuote;
    // Full: portrait and face; FaceOnly: the face without portrait; PlainWindow: portrait and
    // face on the plain window; NoPortrait: no portrait, plain window; PortraitWindow: as Full,
    // but a line that sets no speaker keeps the portrait window; PortraitFrame: as Full, but each line
    // puts the portrait window up first, which a line with no speaker at all keeps (a speaker
    // with no name, `who: ""`, still takes the plain window).
    enum class Portraits { Full, FaceOnly, PlainWindow, NoPortrait, PortraitWindow, PortraitFrame } portraits =
        Portraits::Full;
    // Closing writes "eventstop" 0 (the plain dungeons write nothing).
    bool end_clears_eventstop = true;
    // Taps wait while "animestop" is 1 (a few world maps only look at "menu").
    bool taps_read_animestop = true;
    // A tap with the party menu open still counts while a talk holds the map ("eventstop" 1);
    // otherwise the open menu takes every tap.
    bool menu_taps_on_hold = false;
    // Crack (character 3) in the look of his journey: "pc3_event2.png" with the faces of set 10.
    bool crack_journey_look = false;
    // With a key named here, the journey look holds only while that stored int is 0 (the look
    // ends with the story step that writes it).
    const char* crack_journey_until = nullptr;
    // Only his journey portrait ("pc3_event2.png"); the faces stay his own (set 3).
    bool crack_journey_portrait = false;
    // Where the speaker's plate, name and replay button stand, as offsets from the window's
    // anchor (`mes_x`, `mes_y`), and the plate's picture ("": the one it was made with). Unset,
    // every place's usual placement.
    struct Plate {
        std::string picture;
        Point at, name_at, voice_at;
    };
    std::optional<Plate> plate;
    static TalkRules with_crack_journey_look(const char* until = nullptr) {
        TalkRules r;
        r.crack_journey_look = true;
        r.crack_journey_until = until;
        return r;
    }
};

class TalkCore {
public:
    TalkCore(TalkRefs refs, TalkNodes& nodes, TalkHost& host, TalkRules rules = {})
        : r_(refs), nodes_(nodes), host_(host), rules_(rules) {}

    void set_chests(const std::vector<Chest>* chests) { chests_ = chests; }

    // Opens conversation kaiwa_no at line 1 at the leader (nothing when kaiwa_no is 0).
    void mes_posset();
    // Puts the window (and the lines after it) at map point (x, y), moved only as far as it
    // takes to keep the whole window on screen where the view stands (`keep_on_screen` false:
    // at the point itself, for a view that is about to move there).
    void place_window(int x, int y, bool keep_on_screen = true);
    // Produces line kaiwa_cnt of conversation kaiwa_no.
    void kaiwa_set();
    // The typewriter tick.
    void kaiwaupdate(float dt = 0);
    // A tap on the scene: finishes the line, advances or closes. Always swallowed.
    bool touch_began();
    void kaiwa_end();
    // `named`: the line's own speaker, whose name may be empty in this language (a speaker set,
    // not a speaker cleared).
    void pc_event_set(const std::string& name, int pc, int face, bool named = false);
    void VoiceSelect();
    // The yes/no menu's answer.
    void PushSelect(int tag);

    // The mark over what the leader faces now; sets kaiwa_no (0 when nothing is in reach).
    void bikuri_check(const std::vector<TalkSpot>& spots, MarkPictures pictures = MarkPictures::ByKind);

    // Opens a conversation prepared by a script (a trigger or a chain): line 1 of `no`.
    void start(int no, int max);
    // Shows the yes/no menu below the leader and holds taps until it is answered.
    void ask();
    // A question of several buttons (tags 1, 2, 3 ... in the order given), answered through
    // PushSelect like yes/no; `spacing` points between the buttons (below 0: "smargin").
    void ask(const std::vector<std::string>& pictures, int spacing = -1);
    // The same with word buttons (the words in the language in force).
    void ask_words(const std::vector<std::string>& words, int spacing = -1);
    // Shows a shop (kind 1), church (kind 0), game-hall counter (2) or check-in (3) overlay over
    // the conversation.
    void shop_set(int kind);

    // True while a conversation's window is open (taps count only then).
    bool window_open() const { return window_open_; }
    const std::string& text() const { return mes_text; }
    TalkHost& host() { return host_; }
    TalkNodes& nodes() { return nodes_; }
    Common& common() { return common_; }
    // Puts the replay button beside the window where the speaker's plate rule says.
    void place_voice_menu();
    // The showing line's voice, asked for once however many rows ask (its speaker, a voice
    // button): true while it plays. The line's effects taking it over, the speaker's deferred
    // voice is dropped.
    bool line_voice();
    void drop_pending_voice() { voice_pending_ = false; }
    TalkRefs& refs() { return r_; }

    std::string mes_text;

private:
    void ask_buttons(const std::vector<std::string>& pictures, const std::vector<std::string>& words, int spacing);
    bool crack_look(int pc) const;
    // Plays line kaiwa_cnt's voice and shows its button where there is one.
    void play_voice();
    void place_label();
    const Chest* chest_of_talk(int no) const;

    TalkRefs r_;
    TalkNodes& nodes_;
    TalkHost& host_;
    TalkRules rules_;
    Common common_;
    const std::vector<Chest>* chests_ = nullptr;
    bool window_open_ = false;
    // While a line's own speaker is set, its voice is only noted; it plays after the line's
    // effects unless they cleared the speaker (a window held for an action).
    bool defer_voice_ = false;
    bool voice_pending_ = false;
    bool voiced_ = false, voice_playing_ = false;  // the showing line's voice was asked for
};

}  // namespace ril::place::talk
