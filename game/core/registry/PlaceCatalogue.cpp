#include "game/core/registry/PlaceCatalogue.hpp"

#include <deque>

#include "game/core/KeyNames.hpp"

namespace ril {

namespace {

using enum FromId;

// clang-format off
// class, region, first and last map id, entry, resume key and value, revival, shop map, battle return, built
constexpr PlaceRow kPlaces[] = {
    {"Map1",      "world",           1,   1,   Zero,   nullptr,           Zero,   1,  1,   false, true},
    {"Map2_1",    "homeland",        2,   5,   Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map3_1",    "homeland",        6,   6,   Zero,   nullptr,           Zero,   2,  6,   false, true},
    {"Map3_2",    "homeland",        7,   7,   Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map4",      "homeland",        8,   8,   Zero,   nullptr,           Zero,   3,  0,   false, true},
    {"Map5_1",    "homeland",        9,   10,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map6_1",    "homeland",        11,  12,  Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map7_1",    "homeland",        13,  14,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map8_1",    "homeland",        15,  15,  Zero,   nullptr,           Zero,   4,  15,  false, true},
    {"Map9_1",    "homeland",        16,  16,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map10_1",   "world",           300, 331, Room,   stored::area_map,  Room,   0,  0,   false, true},
    {"Map11_1",   "greatshrine",     17,  17,  Zero,   nullptr,           Zero,   5,  17,  false, true},
    {"Map12_1",   "greatshrine",     18,  18,  Zero,   nullptr,           Zero,   6,  18,  false, true},
    {"Map13_1",   "greatshrine",     19,  23,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map14_1",   "greatshrine",     24,  24,  Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map15_1",   "greatshrine",     25,  25,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map16_1",   "greatshrine",     26,  26,  Zero,   nullptr,           Zero,   0,  26,  false, true},
    {"Map17_1",   "greatshrine",     27,  30,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map18_1",   "kita",            31,  32,  Zero,   nullptr,           Zero,   7,  31,  false, true},
    {"Map18_3",   "kita",            33,  33,  Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map19_1",   "kita",            34,  34,  Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map20_1",   "kita",            35,  37,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map21_1",   "kita",            38,  38,  Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map22_1",   "kita",            39,  39,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map23_1",   "kita",            40,  40,  Zero,   nullptr,           Zero,   8,  40,  false, true},
    {"Map24_1",   "colosseum",       41,  44,  Zero,   stored::map24flg,  Zero,   0,  43,  false, true },
    {"Map24_2",   "colosseum",       0,   0,   Zero,   nullptr,           Zero,   0,  0,   false, true },
    {"Map24_3",   "colosseum",       0,   0,   Zero,   nullptr,           Zero,   0,  0,   false, true },
    {"Map24_4",   "colosseum",       0,   0,   Zero,   nullptr,           Zero,   0,  0,   false, true },
    {"Map25_1",   "sakura",          45,  45,  Zero,   nullptr,           Zero,   9,  45,  false, true},
    {"Map26_1",   "sakura",          46,  48,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map27_1",   "sakura",          49,  49,  Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map28_1",   "sakura",          50,  51,  Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map29_1",   "sakura",          52,  55,  Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map30_1",   "urawa",           56,  62,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map30_2",   "urawa",           63,  70,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map30_3",   "urawa",           71,  77,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map31_1",   "urawa",           78,  79,  Zero,   nullptr,           Zero,   10, 78,  false, true},
    {"Map32_1",   "urawa",           80,  80,  Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map33_1",   "urawa",           81,  85,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map34_1",   "urawa",           86,  88,  Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map35_1",   "halls",           89,  89,  Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map36_1",   "iwatsuki",        90,  91,  Zero,   nullptr,           Zero,   11, 90,  false, true},
    {"Map37_1",   "iwatsuki",        92,  92,  Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map38_1",   "iwatsuki",        93,  96,  Offset, stored::start_pos, Offset, 0,  0,   false, true},
    {"Map39_1",   "iwatsuki",        97,  99,  Zero,   nullptr,           Zero,   0,  97,  false, true},
    {"Map40_1",   "iwatsuki",        100, 100, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map41_1",   "iwatsuki",        101, 101, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map42_1",   "halls",           102, 102, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map43_1",   "minuma",          103, 103, Zero,   nullptr,           Zero,   12, 103, false, true},
    {"Map44_1",   "minuma",          104, 104, Zero,   nullptr,           Zero,   13, 104, false, true},
    {"Map45_1",   "minuma",          105, 105, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map46_1",   "minuma",          106, 106, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map47_1",   "minuma",          107, 107, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map48_1",   "minuma",          108, 119, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map49_1",   "minuma",          120, 122, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map50_1",   "komaba",          123, 123, Zero,   nullptr,           Zero,   14, 123, false, true},
    {"Map51_1",   "komaba",          124, 124, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map52_1",   "komaba",          125, 132, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map53_1",   "komaba",          133, 133, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map54_1",   "komaba",          134, 134, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map55_1",   "nishi",           135, 135, Zero,   stored::map55flg,  Zero,   15, 135, false, true},
    {"Map56_1",   "nishi",           136, 138, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map57_1",   "nishi",           139, 144, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map58_1",   "nishi",           145, 145, Zero,   nullptr,           Zero,   16, 145, false, true},
    {"Map59_1",   "nishi",           146, 148, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map60_1",   "nishi",           149, 151, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map61_1",   "nishi",           152, 153, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map62_1",   "kawagoe",         154, 154, Zero,   nullptr,           Zero,   17, 0,   false, true},
    {"Map63_1",   "kawagoe",         155, 155, Zero,   nullptr,           Zero,   18, 155, false, true},
    {"Map64_1",   "kawagoe",         156, 156, Zero,   nullptr,           Zero,   19, 0,   false, true},
    {"Map65_1",   "kawagoe",         157, 157, Zero,   nullptr,           Zero,   20, 157, false, true},
    {"Map66_1",   "kawagoe",         158, 161, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map67_1",   "kawagoe",         162, 162, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map68_1",   "kawagoe",         163, 163, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map69_1",   "kawagoe",         164, 164, Zero,   nullptr,           Zero,   21, 164, false, true},
    {"Map70_1",   "kawagoe",         165, 170, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map71_1",   "imafuku",         171, 171, Zero,   nullptr,           Zero,   22, 171, false, true},
    {"Map72_1",   "imafuku",         172, 172, Zero,   stored::map72flg,  Zero,   23, 172, false, true},
    {"Map73_1",   "imafuku",         173, 176, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map74_1",   "imafuku",         177, 177, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map75_1",   "imafuku",         178, 178, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map76_1",   "imafuku",         179, 179, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map77_1",   "imafuku",         180, 185, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map78_1",   "imafuku",         186, 186, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map79_1",   "imafuku",         187, 187, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map80_1",   "imafuku",         188, 199, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map81_1",   "yono",            200, 200, Zero,   nullptr,           Zero,   0,  200, false, true},
    {"Map82_1",   "yono",            201, 201, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map83_1",   "yono",            202, 202, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map84_1",   "yono",            203, 205, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map85_1",   "yono",            206, 208, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map86_1",   "yono",            209, 211, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map87_1",   "yono",            212, 217, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map88_1",   "yono",            218, 218, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map89_1",   "yono",            219, 219, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map90_1",   "yono",            220, 220, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map92_1",   "kawagoe",         221, 221, Zero,   nullptr,           Zero,   24, 0,   false, true},
    {"Map93_1",   "kawagoe",         222, 222, Zero,   nullptr,           Zero,   0,  222, false, true},
    {"Map94_1",   "kawagoe",         223, 223, Zero,   nullptr,           Zero,   25, 0,   false, true},
    {"Map95_1",   "kawagoe",         224, 224, Zero,   nullptr,           Zero,   26, 224, false, true},
    {"Map96_1",   "kawagoe",         225, 228, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map97_1",   "kawagoe",         229, 229, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map98_1",   "kawagoe",         230, 230, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map99_1",   "kawagoe",         231, 231, Zero,   nullptr,           Zero,   27, 231, false, true},
    {"Map100_1",  "imafuku",         232, 237, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map101_1",  "imafuku",         238, 238, Zero,   nullptr,           Zero,   28, 238, false, true},
    {"Map102_1",  "imafuku",         239, 239, Zero,   nullptr,           Zero,   29, 239, false, true},
    {"Map103_1",  "imafuku",         240, 243, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map104_1",  "imafuku",         244, 244, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map105_1",  "imafuku",         245, 245, Zero,   nullptr,           Zero,   30, 245, false, true},
    {"Map106_1",  "imafuku",         246, 246, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map107_1",  "imafuku",         247, 252, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map108_1",  "imafuku",         253, 253, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map109_1",  "imafuku",         254, 254, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map110_1",  "imafuku",         255, 255, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map111_1",  "yono",            256, 270, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map112_1",  "ending",          0,   0,   Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map113_1",  "neverendingcave", 500, 532, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Map114_1",  "ending",          0,   0,   Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map115_1",  "world",           600, 600, Zero,   nullptr,           Zero,   0,  0,   false, true},
    {"Map116_1",  "world",           700, 702, Offset, stored::area_map,  Offset, 0,  0,   false, true},
    {"Field1",    "world",           400, 400, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field2",    "world",           401, 401, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field3",    "world",           402, 402, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field4",    "world",           403, 403, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field5",    "world",           404, 404, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field6",    "world",           405, 405, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field7",    "world",           406, 406, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field8",    "world",           407, 407, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field9",    "world",           408, 408, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field10_1", "world",           409, 409, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field10_2", "world",           410, 410, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field10_3", "world",           411, 411, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field10_4", "world",           412, 412, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field10_5", "world",           413, 413, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field11",   "world",           414, 414, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field12",   "world",           415, 415, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field13_1", "world",           416, 416, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field13_2", "world",           417, 417, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field13_3", "world",           418, 418, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field13_4", "world",           419, 419, Zero,   nullptr,           Zero,   0,  0,   true,  true},
    {"Field13_5", "world",           420, 420, Zero,   nullptr,           Zero,   0,  0,   true,  true},
};
// clang-format on

}  // namespace

int PlaceRow::from_id(FromId rule, int id) const {
    switch (rule) {
        case Zero: return 0;
        case Offset: return id - first_map;
        case Room: return 2 * ((id - first_map) / 2);
    }
    return 0;
}

std::span<const PlaceRow> places() { return kPlaces; }

namespace {
// A deque, so that the rows handed out stay where they are as more are added.
std::deque<PlaceRow>& made_up_rows() {
    static std::deque<PlaceRow> rows;
    return rows;
}
}  // namespace

const PlaceRow& add_made_up_place(const PlaceRow& row) {
    if (const PlaceRow* known = find_place(row.class_name)) return *known;
    return made_up_rows().emplace_back(row);
}

const PlaceRow* find_place(std::string_view class_name) {
    for (const PlaceRow& r : kPlaces)
        if (class_name == r.class_name) return &r;
    for (const PlaceRow& r : made_up_rows())
        if (class_name == r.class_name) return &r;
    return nullptr;
}

const PlaceRow* place_of_map(int map_id) {
    for (const PlaceRow& r : kPlaces)
        if (r.has_map(map_id)) return &r;
    for (const PlaceRow& r : made_up_rows())
        if (r.has_map(map_id)) return &r;
    return nullptr;
}

const PlaceRow& revival_place(int death_return) {
    for (const PlaceRow& r : kPlaces)
        if (r.revival != 0 && r.revival == death_return) return r;
    return *find_place("Map1");
}

}  // namespace ril
