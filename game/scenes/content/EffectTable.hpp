/*
 * Holds the effects as one X-macro list, which becomes a different construct for each macro passed
 * in as X. Here the rows become the enumerators of Op; in EffectForms.cpp they become the
 * EffectForm table that effect_forms() builds on its first call and then hands out by reference.
 * Both expansions run through the rows in the same order, so an Op's number serves as an index
 * into the table. The list columns stand in parentheses because a bare comma would split a macro
 * argument; RIL_EFFECT_LIST later turns each parenthesised list into a braced one.
 */
#pragma once
// The one vocabulary of effects, one row per effect. The reader's table, the `Op` every effect
// carries and the place pattern's dispatch are all made from these rows, so an effect is added
// by adding its row (and its step in game/scenes/place/talk/ContentEffects.cpp); docs/scenes.md
// describes each row, and a test holds the two alike.
//
// A row: X(OP, NAME, MAIN, (ARGUMENTS), (WORDS), (NEEDS), STEP)
//   OP         the effect's `Op`
//   NAME       its key in content: {NAME: VALUE}
//   MAIN       what VALUE is (`Arg`)
//   ARGUMENTS  the other keys it takes beside it (`when` is taken by every effect)
//   WORDS      the words a text VALUE may be (empty: any)
//   NEEDS      the arguments it cannot go without
//   STEP       the place pattern's step that runs it (a static of `EffectSteps`)
#include <string>
#include <vector>

namespace ril::content {

// What an effect takes as its own value.
enum class Arg { None, Text, Number, Seconds, Keys, Flags, Flag, Pictures, Steps };

// clang-format off
#define RIL_EFFECTS(X) \
    X(Music,       music,        Text,     ("once"),                                   (),                                   (),      music) \
    X(Sound,       sound,        Text,     (),                                         (),                                   (),      sound) \
    X(VoiceScene,  voice_scene,  Number,   (),                                         (),                                   (),      voice_scene) \
    X(Set,         set,          Keys,     (),                                         (),                                   (),      set) \
    X(SetFlag,     set_flag,     Flags,    (),                                         (),                                   (),      set_flag) \
    X(Add,         add,          Keys,     ("uncapped"),                               (),                                   (),      add) \
    X(Stage,       stage,        Number,   (),                                         (),                                   (),      stage) \
    X(Battle,      battle,       Text,     ("at", "dir", "fade"),                      ("story", "event", "scripted"),       (),      battle) \
    X(Shop,        shop,         Number,   ("stock"),                                  (),                                   (),      shop) \
    X(Church,      church,       Flag,     (),                                         (),                                   (),      shop) \
    X(Ask,         ask,          Flag,     (),                                         (),                                   (),      ask) \
    X(VoiceButton, voice_button, Flag,     (),                                         (),                                   (),      voice_button) \
    X(Choose,      choose,       Pictures, ("spacing"),                                (),                                   (),      ask) \
    X(Jingle,      jingle,       Seconds,  (),                                         (),                                   (),      jingle) \
    X(Place,       place,        Text,     ("picture", "at", "shown", "z", "walk", "code"), (),                              (),      place) \
    X(Move,        move,         Text,     ("to", "by", "seconds", "facing", "together"), (),                                ("to"),  move) \
    X(Hide,        hide,         Text,     (),                                         (),                                   (),      show_hide) \
    X(Show,        show,         Text,     (),                                         (),                                   (),      show_hide) \
    X(Turn,        turn,         Text,     ("code", "facing", "at", "walk"),           (),                                   (),      turn) \
    X(Anime,       anime,        Text,     ("play"),                                   (),                                   ("play"), anime) \
    X(Picture,     picture,      Text,     ("file"),                                   (),                                   (),      picture) \
    X(Cover,       cover,        Text,     ("seconds", "picture", "at", "together", "over_text"),("in", "out"),                  (),      cover) \
    X(Wait,        wait,         Seconds,  (),                                         (),                                   (),      wait) \
    X(LevelSet,    level_set,    Number,   (),                                         (),                                   (),      level_set) \
    X(SnapView,    snap_view,    Flag,     (),                                         (),                                   (),      snap_view) \
    X(Pad,         pad,          Text,     (),                                         ("hide", "show"),                     (),      pad) \
    X(Menu,        menu,         Text,     (),                                         ("close"),                            (),      menu) \
    X(Money,       money,        Text,     (),                                         ("hide", "show"),                     (),      money) \
    X(CenterView,  center_view,  Flag,     ("at"),                                     (),                                   (),      center_view) \
    X(Reload,      reload,       Number,   ("fade", "white"),                          (),                                   (),      open) \
    X(Open,        open,         Text,     ("entry", "fade", "white", "start_pos"),    (),                                   (),      open) \
    X(Window,      window,       Text,     ("who", "at"),                              ("hide", "hold", "show", "resume", "anchor"), (), window) \
    X(Stand,       stand,        Text,     ("at", "code", "facing", "step"),           ("leader", "member2", "member3", "member4", "target"), ("at"), stand) \
    X(Close,       close,        Flag,     (),                                         (),                                   (),      close) \
    X(Talk,        talk,         Text,     ("no", "lead_in", "count_first"),           (),                                   (),      talk) \
    X(StandParty,  stand_party,  Flag,     ("at", "members", "view"),                  (),                                   ("at"),  stand_party) \
    X(Chain,       chain,        Text,     (),                                         (),                                   (),      chain) \
    X(Loop,        loop,         Text,     (),                                         (),                                   (),      loop) \
    X(EndLoop,     end_loop,     Text,     (),                                         (),                                   (),      loop) \
    X(Hook,        hook,         Text,     (),                                         (),                                   (),      hook) \
    X(Hold,        hold,         Flag,     (),                                         (),                                   (),      hold) \
    X(PeopleTimer, people_timer, Text,     ("party", "cast", "pace"),                  ("start", "stop"),                    (),      people_timer) \
    X(Stay,        stay,         Number,   ("uncover"),                                (),                                   (),      stay) \
    X(Rest,        rest,         Number,   (),                                         (),                                   (),      rest) \
    X(Coupon,      coupon,       Number,   ("music_back"),                             (),                                   (),      coupon) \
    X(View,        view,         None,     ("seconds"),                                (),                                   (),      view) \
    X(Cycle,       cycle,        Text,     ("frames", "seconds"),                      (),                                   (),      cycle) \
    X(Teach,       teach,        Number,   ("chara"),                                  (),                                   (),      teach) \
    X(Give,        give,         Number,   ("chara"),                                  (),                                   (),      give) \
    X(Refill,      refill,       Number,   ("only"),                                   (),                                   (),      refill) \
    X(TopUp,       top_up,       Number,   ("most"),                                   (),                                   ("most"), top_up) \
    X(Counter,     counter,      Text,     (),                                         ("coins", "prizes"),                  (),      counter) \
    X(CoinGame,    coin_game,    Text,     ("fade"),                                   ("high_low", "hit_and_blow"),         (),      coin_game) \
    X(Record,      record,       Number,   (),                                         (),                                   (),      record) \
    X(Order,       order,        Text,     ("z"),                                      (),                                   ("z"),   order) \
    X(FadeIn,      fade_in,      Text,     ("seconds", "at"),                          (),                                   (),      fade) \
    X(FadeOut,     fade_out,     Text,     ("seconds"),                                (),                                   (),      fade) \
    X(Steps,       steps,        Steps,    ("every", "picture"),                       (),                                   (),      walk_steps)
// clang-format on

#define RIL_EFFECT_OP(op, name, main, args, words, needs, step) op,
// RIL_EFFECT_OP keeps a row's first column and drops the rest. The numbers run from 0 in row
// order: Music is 0, Sound 1, VoiceScene 2, so effect_forms()[2] is the form of voice_scene. An
// enumerator added outside the list, or given a value of its own, would break that index. A row
// put in the middle raises the number of every row below it; the table moves with it, but a number
// kept anywhere else would not.
enum class Op { RIL_EFFECTS(RIL_EFFECT_OP) };
#undef RIL_EFFECT_OP

// A row as the reader and the docs' test see it (the step column is the place pattern's).
struct EffectForm {
    // Made from the NAME column with the # operator, so the spelling in the row is exactly the
    // key: voice_scene gives "voice_scene". It points at a string literal, which lives as long as
    // the program and is not owned here. The table fills the fields by position, so their order
    // here has to match the order in RIL_EFFECT_FORM.
    const char* name;
    // Equals the row's index in the table. It tells effects apart where the step does not: shop
    // and church both name the step shop, and loop and end_loop both name loop, yet each has its
    // own Op.
    Op op;
    // The kind of value written after the effect's key. Only view has Arg::None: what it can be
    // told, its seconds, comes as an argument beside the key and not as its own value.
    Arg main;
    // An argument may share its name with an effect: place, cover and steps take picture, and
    // stand_party takes view. By the rule of EffectReader::find_op the effect is then the key
    // whose list takes in the other, so {place: sister, picture: npc19_1.png} is a place because
    // place lists picture and picture does not list place. Two effects listing each other would
    // leave that rule no single answer. `when` stands in no row's list.
    std::vector<std::string> args;
    // Filled only in rows whose main value is Arg::Text, such as cover with "in" and "out". An
    // empty list does not mean that no word is allowed, but that the text is free, as with the
    // file of a picture or the name in a place. This field has the same type as its neighbours, so
    // swapping two of the list columns would still compile.
    std::vector<std::string> words;
    // Each name here also stands in the same row's args: move lists "to" in both, top_up lists
    // "most" in both. Keep it so when adding a row, since args says what may be written and this
    // list only which of those must be. The step column has no field, because RIL_EFFECT_FORM
    // drops it.
    std::vector<std::string> needs;
};

// Every row, in the table's order (an `Op`'s row is at its index).
const std::vector<EffectForm>& effect_forms();

}  // namespace ril::content
