#pragma once
// Status page of the party menu: the texts of its three sub-pages for one character.
#include <string>

namespace ril::menu_rules {

inline constexpr int kStatusPages = 3;

struct StatusTexts {
    std::string job;          // class title ("job%i")
    std::string st_values;    // sub-page 0: stats, experience and what the next level needs
    std::string eq_values;    // sub-page 1: equipped items
    std::string abi_text;     // sub-page 1: abilities worn
    std::string spell_text1;  // sub-page 2: spells 1-20
    std::string spell_text2;  // sub-page 2: spells 21-40
};

// The texts of every sub-page for one character, read from the store.
StatusTexts Status_Texts(int character);

// Experience still needed for the next level as shown: "-" at level 99.
std::string Next_Level_Text(int character);

// The sub-page after pressing previous (-1) or next (+1): 3 wraps to 0 and -1 to 2.
int Status_Page_Turn(int page, int delta);

}  // namespace ril::menu_rules
