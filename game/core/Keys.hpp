#pragma once
// The stored game state's key model. Keys are literals ("story_flg") or printf patterns
// ("pc%i_item%i") with decimal, unpadded numbers. Every read and write of the game goes through
// these helpers so a key pattern is formatted in one way everywhere.
#include <string>
#include <string_view>

#include "engine/store.hpp"

namespace ril {

// Formats a key pattern: key("now_hp%i", 3) == "now_hp3".
std::string key(const char* pattern, ...) __attribute__((format(printf, 1, 2)));

inline engine::Store& st() { return engine::store(); }

inline int get_int(std::string_view k, int def = 0) { return st().get_int(k, def); }
inline float get_float(std::string_view k, float def = 0.0f) { return st().get_float(k, def); }
inline bool get_bool(std::string_view k, bool def = false) { return st().get_bool(k, def); }
inline std::string get_string(std::string_view k, std::string_view def = {}) { return st().get_string(k, def); }
inline double get_double(std::string_view k, double def = 0.0) { return st().get_double(k, def); }

inline void set_int(std::string_view k, int v) { st().set_int(k, v); }
inline void set_float(std::string_view k, float v) { st().set_float(k, v); }
inline void set_bool(std::string_view k, bool v) { st().set_bool(k, v); }
inline void set_string(std::string_view k, std::string_view v) { st().set_string(k, v); }
inline void set_double(std::string_view k, double v) { st().set_double(k, v); }
inline void flush() { st().flush(); }

// Key families. Ids as stored: characters, party, bag, spell and ability slots from 1; item ids
// as they are (0 is a valid, empty entry).
namespace keys {

// Character record of character `pc`.
inline std::string lv(int pc) { return key("lv%i", pc); }
inline std::string exp(int pc) { return key("exp%i", pc); }
inline std::string now_hp(int pc) { return key("now_hp%i", pc); }
inline std::string now_mp(int pc) { return key("now_mp%i", pc); }
inline std::string max_hp(int pc) { return key("max_hp%i", pc); }
inline std::string max_mp(int pc) { return key("max_mp%i", pc); }
inline std::string old_hp(int pc) { return key("old_hp%i", pc); }
inline std::string old_mp(int pc) { return key("old_mp%i", pc); }
inline std::string old_sp(int pc) { return key("old_sp%i", pc); }
inline std::string pw(int pc) { return key("pw%i", pc); }
inline std::string mi(int pc) { return key("mi%i", pc); }
inline std::string sp(int pc) { return key("sp%i", pc); }
inline std::string at(int pc) { return key("at%i", pc); }
inline std::string df(int pc) { return key("df%i", pc); }
inline std::string pcname(int pc) { return key("pcname%i", pc); }
inline std::string job(int pc) { return key("job%i", pc); }
inline std::string jobchange(int pc) { return key("jobchange%i", pc); }  // bool
inline std::string pc_item(int pc, int slot) { return key("pc%i_item%i", pc, slot); }
inline std::string pc_item_cnt(int pc) { return key("pc%i_item_cnt", pc); }
// The battle's copy of the bag, written back when the battle ends.
inline std::string pc_item_bk(int pc, int slot) { return key("pc%i_item%i_bk", pc, slot); }
inline std::string pc_item_cnt_bk(int pc) { return key("pc%i_item_cnt_bk", pc); }
inline std::string pc_opitem(int pc, int slot) { return key("pc%i_opitem%i", pc, slot); }
inline std::string pc_opitem_cnt(int pc) { return key("pc%i_opitem_cnt", pc); }
inline std::string pc_mahou(int pc, int slot) { return key("pc%i_mahou%i", pc, slot); }
inline std::string pc_mahoucnt(int pc) { return key("pc%i_mahoucnt", pc); }
inline std::string pc_abi(int pc, int slot) { return key("pc%i_abi%i", pc, slot); }
inline std::string mahou_syukuhuku_check(int pc) { return key("mahou_syukuhuku_check%d", pc); }

// The five kinds of equipment, in the order they are always listed.
enum class Equip { Buki, Yoroi, Tate, Kabuto, Akuse };
inline constexpr Equip kEquipKinds[] = {Equip::Buki, Equip::Yoroi, Equip::Tate, Equip::Kabuto, Equip::Akuse};
// Item id worn ("pc_buki%i" ...).
std::string worn(Equip kind, int pc);
// Bag slot holding the worn item ("buki_pos%d" ...), 0 none.
std::string worn_pos(Equip kind, int pc);
// Master value of an equipment item ("buki_at%i", "yoroi_df%i", ..., "akuse_st%d").
std::string equip_value(Equip kind, int item);

// Party slot 1 (leader) to 4 -> character id.
inline std::string member(int slot) { return key("member%d", slot); }

// Place state.
inline std::string map_flg(int place) { return key("map%dflg", place); }
inline std::string map_flg2(int place) { return key("map%dflg2", place); }
inline std::string chest(int place, int part, int n) { return key("item%d_%d_%d", place, part, n); }
inline std::string door(int place, int part, int n) { return key("key%d_%d_%d", place, part, n); }
inline std::string talk_done(int place, int n) { return key("map%d_kaiwa%d", place, n); }
inline std::string hmj(int crest) { return key("hmj%i", crest); }
inline std::string door_key(int n) { return key("door_key%d", n); }  // bool

// Texts in the current language.
inline std::string item(int id) { return key("item%d", id); }
inline std::string item_data(int id) { return key("item_data%d", id); }
inline std::string mahou(int spell) { return key("mahou%i", spell); }
inline std::string mahou_data(int spell) { return key("mahou_data%i", spell); }
inline std::string ruura_name(int warp) { return key("ruura_name%i", warp); }
inline std::string casino_data(int pack) { return key("casino_data%d", pack); }

// Numeric master data.
inline std::string item_buy(int id) { return key("item_buy%d", id); }
inline std::string item_sell(int id) { return key("item_sell%d", id); }
inline std::string mahou_mp(int spell) { return key("mahou_mp%i", spell); }
inline std::string casino_nedan(int pack) { return key("casino_nedan%d", pack); }
inline std::string keihin_nedan(int prize) { return key("keihin_nedan%d", prize); }

// Menus, battles and the rest.
inline std::string coupon_get(int n) { return key("coupon_get%i", n); }
inline std::string abi_get(int n) { return key("abi_get%i", n); }  // bool
inline std::string ruura_check(int warp) { return key("ruura_check%i", warp); }
inline std::string gps_item_get(int n) { return key("gps_item_get%i", n); }  // bool
inline std::string battle_mes_pos(int n) { return key("battle_mes_pos%d", n); }
inline std::string ktype_auto(int slot) { return key("ktype_auto%d", slot); }
inline std::string khani_auto(int slot) { return key("khani_auto%d", slot); }
inline std::string ktaisyou_auto(int slot) { return key("ktaisyou_auto%d", slot); }
inline std::string mahou_no_auto(int slot) { return key("mahou_no_auto%d", slot); }
inline std::string dougu_no_auto(int slot) { return key("dougu_no_auto%d", slot); }

}  // namespace keys

// Readers with the defaults and ranges every caller relies on. A stored value out of range (a
// damaged or hand-edited store) reads as the default instead of steering the game off its tables.

inline constexpr int kSmarginDefault = 80;
inline constexpr int kKeyPosDefault = 2;
// No bag holds more entries, no character knows more spells.
inline constexpr int kBagMax = 99;
inline constexpr int kKnownSpellsMax = 100;
inline constexpr int kMaxGoldDefault = 9999999;

int smargin();              // "smargin", 80 when never written
int key_pos();              // "key_pos" 1-3; absent or out of range reads as layout 2
bool english();             // "english" non-zero (the one reading of the language choice)
bool english_enemy_names(); // "english" exactly 1: enemies keep their Japanese names for any other value
bool newgameplus();         // "newgameplus" non-zero
int story_flg();            // "story_flg"
int party_size();           // "member" clamped to 1-4: the leader always stands
int party_member(int slot); // "member%d" when it names a known character, else 0
// The tournament's solo rule in the Colosseum lobby: "story_flg" 37, "map24flg" above 1 and
// "lastmap" 43. Its shop, bag test and inn then serve party member 1 alone.
bool lobby_solo_rule();
bool known_character(int id);  // 1-7, and the guests 12 and 13
int death_return();         // "death_return" 1-30; anything else is the first town, 1
int bag_count(int pc);      // "pc%i_item_cnt" held to 0-99
// `item` into pc's next bag slot and the count up (the caller flushes, with what goes with it);
// false, writing nothing, when the bag holds "max_item" already.
bool bag_add(int pc, int item);
int bag_count_bk(int pc);   // the battle's copy "pc%i_item_cnt_bk", held the same way
int spell_count(int pc);    // "pc%i_mahoucnt" held to 0-100
int max_item();             // "max_item" held to 0-99
int max_gold();             // "max_gold"; 9,999,999 when never written or below 0
int level(int pc);          // "lv%i" held to 0-99
int hp_bound(int pc);       // "max_hp%i"; below 0 reads as 0, as when never written
int mp_bound(int pc);       // "max_mp%i", the same
// "now_hp%i" / "now_mp%i" held to 0..their bound: what every screen shows and every rule uses,
// so a damaged save neither shows nor spends HP below 0 or above the maximum.
int hp_now(int pc);
int mp_now(int pc);
int text_size();            // "msize"; 26, what the title writes, when never written or not above 0

// The timing settings, held to what the settings page writes; absent or non-finite values read
// as the new game's.
float pcmove();   // walk timer, 0.135-0.2 s
float amove();    // camera step, 0.115-0.18 s
float kaiwa();    // typewriter, 0.01-0.05 s
float at_wait();  // battle message, 0.3-0.8 s
float npcmove();  // people timer, 0.5 s
// A stored time in seconds held to [lo, hi]; absent or non-finite reads as `def`.
float stored_seconds(const char* k, float def, float lo, float hi);

// a + b made in 64 bits and held to lo..hi: no stored sum wraps round.
int capped_sum(long long a, long long b, int lo, int hi);
// A price as stored, never below 0.
int price_of(std::string_view k);

// The second party's chapter: story stages 84 to 124.
bool second_party_chapter(int story);
// The purse in force: "gold2" in the second party's chapter, "gold" otherwise.
const char* active_purse_key(int story);
const char* active_purse_key();

// Map ids a place scene can record in "lastmap".
bool valid_map_id(int id);

}  // namespace ril
