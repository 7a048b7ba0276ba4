/*
 * Rewrites the stored names and descriptions from the text tables, in Japanese or English. Both
 * lang_change functions go through write_texts, which looks descriptions up by id and flushes
 * after its last write. select_language is the guarded way in: it compares the choice with the
 * language in force before it stores or rewrites anything.
 */
#include "game/core/LangTables.hpp"

#include <span>

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/core/data/TextTables.hpp"

namespace ril {

namespace {

using data::Text;

// Linear search in which the first entry with the id wins. The result points into the table, so it
// is good only while the table's storage lives.
const Text* find(std::span<const Text> table, int id) {
    for (const auto& t : table)
        if (t.id == id) return &t;
    return nullptr;
}

// The fixed wording wins; our own tables hold the rest. Empty where there is none (the "ー" ids).
const char* description(std::span<const Text> quoted, std::span<const Text> own, int id, bool eng) {
    const Text* t = find(quoted, id);
    if (!t) t = find(own, id);
    if (!t) return "";
    return eng ? t->eng : t->jp;
}

void write_texts(bool eng) {
    auto pick = [eng](const Text& t) { return eng ? t.eng : t.jp; };

    for (const auto& c : data::class_names()) {
        // The blessing flag is read now, so a later language change keeps a class change made since.
        bool blessed = c.eng_blessed != nullptr && get_bool(keys::jobchange(c.id));
        if (blessed)
            set_string(keys::job(c.id), eng ? c.eng_blessed : c.jp_blessed);
        else
            set_string(keys::job(c.id), eng ? c.eng : c.jp);
    }
    for (const auto& t : data::pc_names()) set_string(keys::pcname(t.id), pick(t));

    const auto items = data::item_names();
    for (const auto& t : items) set_string(keys::item(t.id), pick(t));
    for (const auto& t : items)
        set_string(keys::item_data(t.id),
                   description(data::quoted_item_descriptions(), data::own_item_descriptions(), t.id, eng));

    // Id 0 gets an empty name before the loop, so a table entry with that id would replace it.
    set_string(keys::mahou(0), "");
    for (const auto& t : data::spell_names()) set_string(keys::mahou(t.id), pick(t));
    set_string(keys::mahou_data(0), "");
    for (const auto& t : data::spell_names()) {
        // Id 200 still gets its description; 201 is skipped and its key keeps what it held.
        if (t.id > 200) continue;  // enemy spells have no description
        set_string(keys::mahou_data(t.id),
                   description(data::quoted_spell_descriptions(), data::own_spell_descriptions(), t.id, eng));
    }

    for (const auto& t : data::warp_names()) set_string(keys::ruura_name(t.id), pick(t));
    for (const auto& t : data::coin_pack_labels()) set_string(keys::casino_data(t.id), pick(t));
    flush();
}

}  // namespace

void lang_change_jp() { write_texts(false); }
void lang_change_eng() { write_texts(true); }

bool select_language(bool eng) {
    if (english() == eng) return false;
    // write_texts takes its language from the argument, not from this flag.
    set_int(stored::english, eng ? 1 : 0);
    flush();
    eng ? lang_change_eng() : lang_change_jp();
    return true;
}

}  // namespace ril
