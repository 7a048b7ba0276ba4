#pragma once
// The texts the language switch writes into the store ("item%d", "mahou%i", ...), in both
// languages, ids ascending.
#include <span>

namespace ril::data {

struct Text {
    int id;
    const char* eng;
    const char* jp;
};

// A class title, and the one it becomes after the blessing (nullptr when there is none).
struct ClassName {
    int id;
    const char* eng;
    const char* jp;
    const char* eng_blessed;
    const char* jp_blessed;
};

std::span<const ClassName> class_names();  // "job%i": 1-7, 12, 13
std::span<const Text> pc_names();          // "pcname%d": 1-7, 12, 13
std::span<const Text> item_names();        // "item%d": all 208 item ids
std::span<const Text> spell_names();       // "mahou%i" 1-15, 30-46, 60-72, 201-210 (0 is empty)
std::span<const Text> warp_names();        // "ruura_name%i": 1-37, 101-110
std::span<const Text> coin_pack_labels();  // "casino_data%d": 0-4

// Descriptions with a fixed wording; the rest come from our own tables (OwnDescriptions.cpp).
std::span<const Text> quoted_item_descriptions();
std::span<const Text> quoted_spell_descriptions();

// Descriptions written for this game, for every item and spell not quoted above.
std::span<const Text> own_item_descriptions();
std::span<const Text> own_spell_descriptions();

}  // namespace ril::data
