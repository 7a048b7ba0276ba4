/*
 * Answers questions about a place class (its row, its content file, its region, the town that
 * revives for it) by searching a fixed table and the embedded content files. Lookups by class name
 * or by map id walk kPlaces first and the rows added at run time second, and they hand out rows
 * that stay put, so a caller may keep the pointer. The region and the death_return come from the
 * class's YAML file: place_file finds its path, and place_region and place_revival build on that
 * path. revival_place turns the relation round once, into a map from death_return to row, and
 * answers from that map afterwards.
 */
#include "game/core/registry/PlaceCatalogue.hpp"

#include <deque>
#include <string>
#include <unordered_map>

#include "game/core/KeyNames.hpp"
#include "game/core/compiled/Embedded.hpp"

namespace ril {

namespace {

using enum FromId;

// clang-format off
// class, first and last map id, entry, resume key and value, shop map, battle return, built
constexpr PlaceRow kPlaces[] = {
    {"Map1",      1,   1,   Zero,   nullptr,           Zero,   1,   false, true},
    {"Map2_1",    2,   5,   Zero,   nullptr,           Zero,   0,   false, true},
    {"Map3_1",    6,   6,   Zero,   nullptr,           Zero,   6,   false, true},
    {"Map3_2",    7,   7,   Zero,   nullptr,           Zero,   0,   false, true},
    {"Map4",      8,   8,   Zero,   nullptr,           Zero,   0,   false, true},
    {"Map5_1",    9,   10,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map6_1",    11,  12,  Zero,   nullptr,           Zero,   0,   false, true},
    {"Map7_1",    13,  14,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map8_1",    15,  15,  Zero,   nullptr,           Zero,   15,  false, true},
    {"Map9_1",    16,  16,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map10_1",   300, 331, Room,   stored::area_map,  Room,   0,   false, true},
    {"Map11_1",   17,  17,  Zero,   nullptr,           Zero,   17,  false, true},
    {"Map12_1",   18,  18,  Zero,   nullptr,           Zero,   18,  false, true},
    {"Map13_1",   19,  23,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map14_1",   24,  24,  Zero,   nullptr,           Zero,   0,   false, true},
    {"Map15_1",   25,  25,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map16_1",   26,  26,  Zero,   nullptr,           Zero,   26,  false, true},
    {"Map17_1",   27,  30,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map18_1",   31,  32,  Zero,   nullptr,           Zero,   31,  false, true},
    {"Map18_3",   33,  33,  Zero,   nullptr,           Zero,   0,   false, true},
    {"Map19_1",   34,  34,  Zero,   nullptr,           Zero,   0,   false, true},
    {"Map20_1",   35,  37,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map21_1",   38,  38,  Zero,   nullptr,           Zero,   0,   false, true},
    {"Map22_1",   39,  39,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map23_1",   40,  40,  Zero,   nullptr,           Zero,   40,  false, true},
    {"Map24_1",   41,  44,  Zero,   stored::map24flg,  Zero,   43,  false, true},
    {"Map24_2",   0,   0,   Zero,   nullptr,           Zero,   0,   false, true},
    {"Map24_3",   0,   0,   Zero,   nullptr,           Zero,   0,   false, true},
    {"Map24_4",   0,   0,   Zero,   nullptr,           Zero,   0,   false, true},
    {"Map25_1",   45,  45,  Zero,   nullptr,           Zero,   45,  false, true},
    {"Map26_1",   46,  48,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map27_1",   49,  49,  Zero,   nullptr,           Zero,   0,   false, true},
    {"Map28_1",   50,  51,  Zero,   nullptr,           Zero,   0,   false, true},
    {"Map29_1",   52,  55,  Zero,   nullptr,           Zero,   0,   false, true},
    {"Map30_1",   56,  62,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map30_2",   63,  70,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map30_3",   71,  77,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map31_1",   78,  79,  Zero,   nullptr,           Zero,   78,  false, true},
    {"Map32_1",   80,  80,  Zero,   nullptr,           Zero,   0,   false, true},
    {"Map33_1",   81,  85,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map34_1",   86,  88,  Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map35_1",   89,  89,  Zero,   nullptr,           Zero,   0,   false, true},
    {"Map36_1",   90,  91,  Zero,   nullptr,           Zero,   90,  false, true},
    {"Map37_1",   92,  92,  Zero,   nullptr,           Zero,   0,   false, true},
    {"Map38_1",   93,  96,  Offset, stored::start_pos, Offset, 0,   false, true},
    {"Map39_1",   97,  99,  Zero,   nullptr,           Zero,   97,  false, true},
    {"Map40_1",   100, 100, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map41_1",   101, 101, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map42_1",   102, 102, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map43_1",   103, 103, Zero,   nullptr,           Zero,   103, false, true},
    {"Map44_1",   104, 104, Zero,   nullptr,           Zero,   104, false, true},
    {"Map45_1",   105, 105, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map46_1",   106, 106, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map47_1",   107, 107, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map48_1",   108, 119, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map49_1",   120, 122, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map50_1",   123, 123, Zero,   nullptr,           Zero,   123, false, true},
    {"Map51_1",   124, 124, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map52_1",   125, 132, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map53_1",   133, 133, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map54_1",   134, 134, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map55_1",   135, 135, Zero,   stored::map55flg,  Zero,   135, false, true},
    {"Map56_1",   136, 138, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map57_1",   139, 144, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map58_1",   145, 145, Zero,   nullptr,           Zero,   145, false, true},
    {"Map59_1",   146, 148, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map60_1",   149, 151, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map61_1",   152, 153, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map62_1",   154, 154, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map63_1",   155, 155, Zero,   nullptr,           Zero,   155, false, true},
    {"Map64_1",   156, 156, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map65_1",   157, 157, Zero,   nullptr,           Zero,   157, false, true},
    {"Map66_1",   158, 161, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map67_1",   162, 162, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map68_1",   163, 163, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map69_1",   164, 164, Zero,   nullptr,           Zero,   164, false, true},
    {"Map70_1",   165, 170, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map71_1",   171, 171, Zero,   nullptr,           Zero,   171, false, true},
    {"Map72_1",   172, 172, Zero,   stored::map72flg,  Zero,   172, false, true},
    {"Map73_1",   173, 176, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map74_1",   177, 177, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map75_1",   178, 178, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map76_1",   179, 179, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map77_1",   180, 185, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map78_1",   186, 186, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map79_1",   187, 187, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map80_1",   188, 199, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map81_1",   200, 200, Zero,   nullptr,           Zero,   200, false, true},
    {"Map82_1",   201, 201, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map83_1",   202, 202, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map84_1",   203, 205, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map85_1",   206, 208, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map86_1",   209, 211, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map87_1",   212, 217, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map88_1",   218, 218, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map89_1",   219, 219, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map90_1",   220, 220, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map92_1",   221, 221, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map93_1",   222, 222, Zero,   nullptr,           Zero,   222, false, true},
    {"Map94_1",   223, 223, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map95_1",   224, 224, Zero,   nullptr,           Zero,   224, false, true},
    {"Map96_1",   225, 228, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map97_1",   229, 229, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map98_1",   230, 230, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map99_1",   231, 231, Zero,   nullptr,           Zero,   231, false, true},
    {"Map100_1",  232, 237, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map101_1",  238, 238, Zero,   nullptr,           Zero,   238, false, true},
    {"Map102_1",  239, 239, Zero,   nullptr,           Zero,   239, false, true},
    {"Map103_1",  240, 243, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map104_1",  244, 244, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map105_1",  245, 245, Zero,   nullptr,           Zero,   245, false, true},
    {"Map106_1",  246, 246, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map107_1",  247, 252, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map108_1",  253, 253, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map109_1",  254, 254, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map110_1",  255, 255, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map111_1",  256, 270, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map112_1",  0,   0,   Zero,   nullptr,           Zero,   0,   false, true},
    {"Map113_1",  500, 532, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Map114_1",  0,   0,   Zero,   nullptr,           Zero,   0,   false, true},
    {"Map115_1",  600, 600, Zero,   nullptr,           Zero,   0,   false, true},
    {"Map116_1",  700, 702, Offset, stored::area_map,  Offset, 0,   false, true},
    {"Field1",    400, 400, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field2",    401, 401, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field3",    402, 402, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field4",    403, 403, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field5",    404, 404, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field6",    405, 405, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field7",    406, 406, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field8",    407, 407, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field9",    408, 408, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field10_1", 409, 409, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field10_2", 410, 410, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field10_3", 411, 411, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field10_4", 412, 412, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field10_5", 413, 413, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field11",   414, 414, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field12",   415, 415, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field13_1", 416, 416, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field13_2", 417, 417, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field13_3", 418, 418, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field13_4", 419, 419, Zero,   nullptr,           Zero,   0,   true,  true},
    {"Field13_5", 420, 420, Zero,   nullptr,           Zero,   0,   true,  true},
};
// clang-format on

}  // namespace

// Counts from first_map, so `id` should be one the row holds (has_map): a smaller id can give a
// negative number under Offset or Room. The rule is passed in because a row carries two of them,
// one for the entry and one for the resume value.
int PlaceRow::from_id(FromId rule, int id) const {
    switch (rule) {
        // A row of several maps can use this rule too: Map2_1 records 2 to 5, and each of those
        // ids gives 0.
        case Zero: return 0;
        // Map38_1 begins at 93, so id 93 gives 0 and id 95 gives 2.
        case Offset: return id - first_map;
        // The integer division drops the odd room of a pair. Map10_1 begins at 300, so 304 and 305
        // have offsets 4 and 5, both halve to 2, and both give 4. The inner brackets matter:
        // multiplying before dividing would turn 305 back into 5.
        case Room: return 2 * ((id - first_map) / 2);
    }
    // Reached only by a value outside the three enumerators, such as one made by a cast. The
    // switch has no default, so a compiler can warn when a new rule is added without a case.
    return 0;
}

// The table has static storage, so the span and pointers to its rows stay good for the whole run.
std::span<const PlaceRow> places() { return kPlaces; }

namespace {
// A deque, so that the rows handed out stay where they are as more are added.
std::deque<PlaceRow>& made_up_rows() {
    // Built at the first call, so code that runs during another source file's static
    // initialisation already finds a usable deque. Rows are only ever appended, which keeps those
    // handed out valid until static objects are destroyed at exit.
    static std::deque<PlaceRow> rows;
    return rows;
}
}  // namespace

// Class names stay unique across both sets of rows, as the name is looked up before anything is
// added. The row is copied, but its class_name and resume_key are plain pointers, so the texts
// they point to must outlive the row.
const PlaceRow& add_made_up_place(const PlaceRow& row) {
    // When the name is taken, the other fields of `row` are ignored. Adding the same made-up class
    // a second time with different map ids gives back the first row unchanged.
    if (const PlaceRow* known = find_place(row.class_name)) return *known;
    return made_up_rows().emplace_back(row);
}

// A plain scan that compares the text of the names, case included, not their addresses. Each row
// therefore needs a non-null class_name, made-up ones too, since a string_view cannot be compared
// with a null pointer.
const PlaceRow* find_place(std::string_view class_name) {
    for (const PlaceRow& r : kPlaces)
        if (class_name == r.class_name) return &r;
    // By name the order of the two loops makes no difference to the result, as add_made_up_place
    // refuses a name the table already has.
    for (const PlaceRow& r : made_up_rows())
        if (class_name == r.class_name) return &r;
    return nullptr;
}

// Rows with 0, 0 for their ids (Map24_2, Map112_1) are never found here, because has_map rejects a
// first_map of 0; they can be reached by name alone. An id in a gap of the table, such as 280
// between Map111_1 (256 to 270) and Map10_1 (300 to 331), matches none of the game's rows.
const PlaceRow* place_of_map(int map_id) {
    for (const PlaceRow& r : kPlaces)
        if (r.has_map(map_id)) return &r;
    // Map ids, unlike names, are not checked for overlap when a row is added. The game's rows win:
    // a made-up row that claims 17 still leaves place_of_map(17) at Map11_1. Between two made-up
    // rows the earlier one wins.
    for (const PlaceRow& r : made_up_rows())
        if (r.has_map(map_id)) return &r;
    return nullptr;
}

// Goes by the file name alone, in whatever folder it lies, and takes the first match in the order
// of embedded_files(). That is why place_region checks the folder for itself.
std::string_view place_file(std::string_view class_name) {
    // The slash and the extension pin down the whole file name. "/Map1.yaml" does not match
    // ".../Map10_1.yaml", and without the slash a name that is merely the end of a longer one
    // would match that file as well.
    const std::string tail = "/" + std::string(class_name) + ".yaml";
    // The result views the embedded file's own path, not the local `tail`, so it stays good after
    // the return.
    for (const content::EmbeddedFile& f : content::embedded_files())
        if (std::string_view(f.path).ends_with(tail)) return f.path;
    return {};
}

// Cuts the path down step by step and copies nothing: "game/places/north/Map1.yaml" becomes
// "north/Map1.yaml" and then "north". The result is a view into the path that place_file returned.
std::string_view place_region(std::string_view class_name) {
    std::string_view p = place_file(class_name);
    // Covers two cases at once: a class with no file, whose path is empty, and a file of that name
    // outside the places folder.
    if (!p.starts_with(content::kPlacesFolder)) return {};
    // The prefix must include its closing slash. Were it left on, the search below would find it
    // at position 0 and each region would come out empty.
    p.remove_prefix(content::kPlacesFolder.size());
    const auto slash = p.find('/');
    // A file that lies directly in the places folder has no slash left and so has no region. With
    // deeper folders only the first one counts.
    return slash == std::string_view::npos ? std::string_view{} : p.substr(0, slash);
}

// Searches the embedded files and walks the build list anew at each call, with no cache.
// revival_place keeps the results for the game's rows, so repeated questions belong there.
int place_revival(std::string_view class_name) {
    const content::EmbeddedFile* f = content::find_embedded(place_file(class_name));
    if (!f) return 0;
    // `build` points into the tree that the embedded file holds, so it needs no copy of the tree
    // to stay valid.
    const content::Node build = f->tree.root()["build"];
    for (std::size_t i = 0; i < build.size(); ++i) {
        int value = 0;
        // Steps that set something else are passed over. This relies on a missing "set" or
        // "death_return" coming back as a missing node, which decode refuses. The first step with
        // a readable integer decides, even when it is 0: a 0 followed by a later 3 gives 0, which
        // callers take as no revival.
        if (build[i]["set"]["death_return"].decode(value)) return value;
    }
    return 0;
}

// Initialising the static from a lambda makes the scan of all places run once, even if threads
// arrive together; later calls cost one hash lookup. Made-up rows are never in the map, whenever
// they were added, because the scan covers kPlaces alone.
const PlaceRow& revival_place(int death_return) {
    // Read from the content at the first revival, as start-up reads no content.
    static const std::unordered_map<int, const PlaceRow*> towns = [] {
        std::unordered_map<int, const PlaceRow*> out;
        // emplace keeps an existing key, so when two places set the same death_return the earlier
        // row of the table revives for it. A 0 means the place sets none and is left out, so
        // asking for 0 reaches the fallback.
        for (const PlaceRow& r : kPlaces)
            if (const int v = place_revival(r.class_name); v != 0) out.emplace(v, &r);
        return out;
    }();
    if (auto it = towns.find(death_return); it != towns.end()) return *it->second;
    // Dereferenced without a check, which holds because Map1 is a row of kPlaces. Renaming or
    // removing that row means changing this name too.
    return *find_place("Map1");
}

}  // namespace ril
