#pragma once
// Rules of the game halls, apart from their screens: the coin and prize counter, the two coin
// games and the way back to the hall a game was started from. Everything reads the store when it
// is used and writes the stored coins at every stake and payout (flushed), so a game cut short
// never refunds a lost stake nor loses a win. The random source is passed in.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

namespace ril::coin_rules {

// Uniform 32-bit values (the game's random source in play, a script in tests).
using Draw = std::function<std::uint32_t()>;

// ---- the counter ------------------------------------------------------------------------

inline constexpr std::array<int, 5> kPackCoins{10, 40, 100, 500, 3000};
inline constexpr std::array<int, 7> kPrizeItems{10, 115, 113, 519, 141, 22, 148};
// The prize that goes into no bag: it counts up "map58flg".
inline constexpr int kStoryPrize = 22;

// "casino_nedan%d" of a pack row (Rils) and "keihin_nedan%d" of a prize row (coins); 0 outside.
int Pack_Price(int row);
int Prize_Price(int row);
// The purse in force now ("gold2" in the second party's chapter).
int Purse();
int Coins();

enum class Refusal { None, NotEnoughRil, NotEnoughCoins, BagFull, Gone };

// The shortage line of the list ("Not enough Ril." ...); empty for the others.
std::string Refusal_Text(Refusal r);

// A pack costs no more than the purse holds (equal is enough).
Refusal Pack_Check(int row);
// Pays for a pack, checked again first: the purse, "coin", "coin_backup" (+ the size) and
// "coin_add" (the size), one flush.
Refusal Buy_Pack(int row);

// A prize costs no more than the coins held.
Refusal Prize_Check(int row);
bool Needs_Carrier(int row);
// A bag at or over "max_item".
bool Bag_Full(int character);
// Hands over a prize (checked again): the stone counts up "map58flg", any other goes into the
// carrier's bag; the coins go down; one flush.
Refusal Give_Prize(int row, int character);

// ---- the games --------------------------------------------------------------------------

enum class Game { HighLow, HitAndBlow };

struct HallReturn {
    const char* class_name;
    int entry;
};

// The hall a game returns to, by the hall number the hall's build stored in "yuugi".
HallReturn Return_Hall(Game game, int yuugi);
// Leaving a game: "start_pos" := the hall's entry (the coins are stored already), flushed.
HallReturn Leave_Game(Game game);

// High-Low: a face-up card and a face-down card, 1-13, never equal; BIG or SMALL.
struct HighLow {
    static constexpr int kStake = 30;
    static constexpr int kFirstPot = 10;
    static constexpr int kJackpot = 1280;

    enum class Outcome { Right, Jackpot, Wrong };

    int coin_cnt = 0;
    int pot = 0;
    int open_card = 0;
    int hidden_card = 0;
    int bs_result = 0;  // 1 right, 2 wrong
    int game_state = 0;
    int last_payout = 0;  // coins the last collection brought in

    // The first play, paid on entry.
    void start(const Draw& draw);
    void Card_No_Set(const Draw& draw);
    // tag 1 BIG, 2 SMALL.
    Outcome guess(int tag);
    // After a right guess: the revealed card opens the next guess, the pot unchanged.
    void go_on(const Draw& draw);
    // After a right guess: the pot is taken, the coins capped at "max_gold".
    void collect();
    // The touch after a collection: the question whether to go on.
    void touch();
    // Another play for 30 coins; false (nothing changes) when short.
    bool new_play(const Draw& draw);

private:
    void store_coins() const;
};

// Hit-and-Blow: a secret of four different digits 1-9.
struct HitAndBlow {
    static constexpr int kStake = 100;
    static constexpr int kMaxMisses = 8;

    enum class Check { Repeat, Miss, Win, Lost };

    int coin_cnt = 0;
    int prize = 0;
    int miss_cnt = 0;
    int hit_cnt = 0;
    int blow_cnt = 0;
    std::array<int, 5> digit{};   // positions 1-4
    std::array<int, 5> answer{};  // positions 1-4
    int game_state = 0;
    int last_payout = 0;

    // The prize at stake after `misses` misses (0 from the eighth).
    static int Prize_For(int misses);
    // Hits and blows of a guess against a secret (positions 0-3).
    static std::pair<int, int> Score(const std::array<int, 4>& secret, const std::array<int, 4>& guess);

    void start(const Draw& draw);
    void Atari_Set(const Draw& draw);
    // The digit at position 1-4 steps on, 9 wrapping to 1.
    int NumPush(int position);
    Check PushCheck();
    // The touch after a finished game.
    void touch();
    // Another game for 100 coins; false (nothing changes) when short.
    bool new_game(const Draw& draw);

private:
    void store_coins() const;
};

}  // namespace ril::coin_rules
