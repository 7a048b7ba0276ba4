#pragma once
// Church rules: the revival's price and effect, and the blessing's checks and effect (orb,
// class change, class title and the spells of the new class). The priest's lines are here too,
// so the overlay only chooses which one to show.
#include <string>
#include <vector>

namespace ril::church_rules {

// Price of reviving a character: 10 Ril a level.
int Revival_Price(int character);

enum class ReviveRefusal { None, Alive, NotEnough };

struct ReviveCheck {
    ReviveRefusal refusal;
    int price;
};

// May the character be revived now? Reads the character's HP and the active purse at the moment
// of asking.
ReviveCheck Revive_Check(int character);

// Revives the character after the ceremony: takes the price from the active purse as it stands
// now and refills HP and MP to their maxima; flushes. Refused (nothing changes) when the check
// above no longer passes.
bool Church_Revive(int character);

enum class BlessRefusal { None, NoOrb, AlreadyBlessed, NotNow };

// The blessing needs an orb ("orb", read when asked).
BlessRefusal Bless_Start_Check();
// Per member: already blessed ("jobchange%i"), or character 3 while the story holds him back.
BlessRefusal Bless_Check(int character);

// Spells the blessing teaches a character up to a level, in the order they are added.
std::vector<int> Bless_Spells(int character, int level);

// Gives the blessing: one orb (read now, never below 0), "jobchange%i", the new class title in
// the current language and the spells of the new class up to the stored level; flushes.
// Refused when a check above fails at this moment.
bool Church_Bless(int character);

// Music the town plays again after a ceremony.
const char* Church_BGM(int lastmap);

// Priest line 1-15 in the current language; empty for any other number.
std::string Priest_Line(int line);
std::string Revive_Price_Question(int price);
std::string Revive_Too_Poor(int price);
std::string Bless_Prayer(const std::string& name);

}  // namespace ril::church_rules
