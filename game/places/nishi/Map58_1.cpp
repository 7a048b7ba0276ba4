/*
 * The button choices store a member and a kind, and the line hooks then name the matching piece
 * and hand it over. The choices have to run first, since the later steps read only those two
 * fields.
 */
#include "game/places/nishi/Map58_1.hpp"

#include "game/core/KeyNames.hpp"
#include "game/core/Keys.hpp"
#include "game/scenes/place/ContentPlace.hpp"

namespace ril {

using namespace place;

Map58_1::Map58_1() {
    for (int c = 1; c <= 4; ++c) {
        register_choice("chara" + std::to_string(c), [this, c] {
            gift_chara_ = c;
            // Gives 2 for a full bag and 1 while there is room: with a limit of 8, 8 items give 2
            // and 7 give 1.
            return get_int(keys::pc_item_cnt(c)) >= get_int(stored::max_item) ? 2 : 1;
        });
    }
    register_choice("weapon", [this] { gift_kind_ = 1; return 1; });
    register_choice("armour", [this] { gift_kind_ = 2; return 1; });
    register_line_hook("confirm", [this](talk::LineRun* run) {
        if (run) run->text = named(gift_kind_ == 1 ? "confirm_weapon" : "confirm_armour");
    });
    // The piece into the member's next bag slot and the stone out, in one flush: a game left
    // during the fanfare keeps neither both nor none.
    register_line_hook("forged", [this](talk::LineRun* run) {
        const int item = forged_item();
        // The zero test comes first, so bag_add never sees a missing piece, and map58flg drops
        // only when the bag took the item.
        if (item != 0 && bag_add(gift_chara_, item)) {
            set_int(stored::map58flg, get_int(stored::map58flg) - 1);
            flush();
        }
        if (run) run->text = named("forged_got");
    });
}

int Map58_1::forged_item() const {
    for (const content::TableRow& r : content()->table("forged"))
        if (r.number("chara") == gift_chara_) return r.number(gift_kind_ == 1 ? "weapon" : "armour");
    return 0;
}

std::string Map58_1::named(const char* text) const {
    std::string out = content()->text(text, english());
    const std::string names[] = {get_string(keys::pcname(gift_chara_)), get_string(keys::item(forged_item()))};
    std::size_t from = 0;
    for (const std::string& name : names) {
        const std::size_t at = out.find("%s", from);
        if (at == std::string::npos) break;
        out.replace(at, 2, name);
        // Continuing behind the inserted name keeps a "%s" within it from being filled as the next
        // placeholder.
        from = at + name.size();
    }
    return out;
}

RIL_PLACE_SHELL(Map58_1)

}  // namespace ril
