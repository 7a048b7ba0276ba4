/*
 * Turns stored map ids and class names into scene requests and keeps the table of scene factories.
 * open_map() looks an id up with map_target() and hands the class and entry to open_scene(), which
 * logs the request and then passes it to the opener that set_scene_opener() installed. The log,
 * the factories and the opener are shared by the whole program, so a request made before an opener
 * is set is logged but opens nothing.
 */
#include "game/scenes/registry/SceneRegistry.hpp"

#include <map>

namespace ril {

namespace {

// One run of map ids that share a class; both ends belong to the run, so {2, 5} covers 2, 3, 4 and
// 5.
struct MapRow {
    int lo, hi;
    const char* cls;
};

// Map id ranges → class, opened at entry 0 unless map_target says otherwise.
constexpr MapRow kMapRows[] = {
    {1, 1, "Map1"},          {2, 5, "Map2_1"},         {6, 6, "Map3_1"},
    {7, 7, "Map3_2"},        {8, 8, "Map4"},           {9, 10, "Map5_1"},
    {11, 12, "Map6_1"},      {13, 14, "Map7_1"},       {15, 15, "Map8_1"},
    {16, 16, "Map9_1"},      {17, 17, "Map11_1"},      {18, 18, "Map12_1"},
    {19, 23, "Map13_1"},     {24, 24, "Map14_1"},      {25, 25, "Map15_1"},
    {26, 26, "Map16_1"},     {27, 30, "Map17_1"},      {31, 32, "Map18_1"},
    {33, 33, "Map18_3"},     {34, 34, "Map19_1"},      {35, 37, "Map20_1"},
    {38, 38, "Map21_1"},     {39, 39, "Map22_1"},      {40, 40, "Map23_1"},
    {41, 44, "Map24_1"},     {45, 45, "Map25_1"},      {46, 48, "Map26_1"},
    {49, 49, "Map27_1"},     {50, 51, "Map28_1"},      {52, 55, "Map29_1"},
    {56, 62, "Map30_1"},     {63, 70, "Map30_2"},      {71, 77, "Map30_3"},
    {78, 79, "Map31_1"},     {80, 80, "Map32_1"},      {81, 85, "Map33_1"},
    {86, 88, "Map34_1"},     {89, 89, "Map35_1"},      {90, 91, "Map36_1"},
    {92, 92, "Map37_1"},     {93, 96, "Map38_1"},      {97, 99, "Map39_1"},
    {100, 100, "Map40_1"},   {101, 101, "Map41_1"},    {102, 102, "Map42_1"},
    {103, 103, "Map43_1"},   {104, 104, "Map44_1"},    {105, 105, "Map45_1"},
    {106, 106, "Map46_1"},   {107, 107, "Map47_1"},    {108, 119, "Map48_1"},
    {120, 122, "Map49_1"},   {123, 123, "Map50_1"},    {124, 124, "Map51_1"},
    {125, 132, "Map52_1"},   {133, 133, "Map53_1"},    {134, 134, "Map54_1"},
    {135, 135, "Map55_1"},   {136, 138, "Map56_1"},    {139, 144, "Map57_1"},
    {145, 145, "Map58_1"},   {146, 148, "Map59_1"},    {149, 151, "Map60_1"},
    {152, 153, "Map61_1"},   {154, 154, "Map62_1"},    {155, 155, "Map63_1"},
    {156, 156, "Map64_1"},   {157, 157, "Map65_1"},    {158, 161, "Map66_1"},
    {162, 162, "Map67_1"},   {163, 163, "Map68_1"},    {164, 164, "Map69_1"},
    {165, 170, "Map70_1"},   {171, 171, "Map71_1"},    {172, 172, "Map72_1"},
    {173, 176, "Map73_1"},   {177, 177, "Map74_1"},    {178, 178, "Map75_1"},
    {179, 179, "Map76_1"},   {180, 185, "Map77_1"},    {186, 186, "Map78_1"},
    {187, 187, "Map79_1"},   {188, 199, "Map80_1"},    {200, 200, "Map81_1"},
    {201, 201, "Map82_1"},   {202, 202, "Map83_1"},    {203, 205, "Map84_1"},
    {206, 208, "Map85_1"},   {209, 211, "Map86_1"},    {212, 217, "Map87_1"},
    {218, 218, "Map88_1"},   {219, 219, "Map89_1"},    {220, 220, "Map90_1"},
    {221, 221, "Map92_1"},   {222, 222, "Map93_1"},    {223, 223, "Map94_1"},
    {224, 224, "Map95_1"},   {225, 228, "Map96_1"},    {229, 229, "Map97_1"},
    {230, 230, "Map98_1"},   {231, 231, "Map99_1"},    {232, 237, "Map100_1"},
    {238, 238, "Map101_1"},  {239, 239, "Map102_1"},   {240, 243, "Map103_1"},
    {244, 244, "Map104_1"},  {245, 245, "Map105_1"},   {246, 246, "Map106_1"},
    {247, 252, "Map107_1"},  {253, 253, "Map108_1"},   {254, 254, "Map109_1"},
    {255, 255, "Map110_1"},  {256, 270, "Map111_1"},   {300, 331, "Map10_1"},
    {400, 400, "Field1"},    {401, 401, "Field2"},     {402, 402, "Field3"},
    {403, 403, "Field4"},    {404, 404, "Field5"},     {405, 405, "Field6"},
    {406, 406, "Field7"},    {407, 407, "Field8"},     {408, 408, "Field9"},
    {409, 409, "Field10_1"}, {410, 410, "Field10_2"},  {411, 411, "Field10_3"},
    {412, 412, "Field10_4"}, {413, 413, "Field10_5"},  {414, 414, "Field11"},
    {415, 415, "Field12"},   {416, 416, "Field13_1"},  {417, 417, "Field13_2"},
    {418, 418, "Field13_3"}, {419, 419, "Field13_4"},  {420, 420, "Field13_5"},
    {500, 532, "Map113_1"},  {600, 600, "Map115_1"},   {700, 702, "Map116_1"},
};

// Indexed directly by death_return, so the order is fixed by stored values and a town may not be
// moved or inserted in the middle. The null places 0 and 1 fall through to "Map1" in
// revival_town().
const char* const kRevivalTowns[] = {
    nullptr,    nullptr,    "Map3_1",   "Map4",     "Map8_1",   "Map11_1",  "Map12_1",
    "Map18_1",  "Map23_1",  "Map25_1",  "Map31_1",  "Map36_1",  "Map43_1",  "Map44_1",
    "Map50_1",  "Map55_1",  "Map58_1",  "Map62_1",  "Map63_1",  "Map64_1",  "Map65_1",
    "Map69_1",  "Map71_1",  "Map72_1",  "Map92_1",  "Map94_1",  "Map95_1",  "Map99_1",
    "Map101_1", "Map102_1", "Map105_1",
};

// A static inside a function is built at its first use, so this list and the two objects below are
// ready even when a static initialiser elsewhere calls in before main.
std::vector<SceneRequest>& log() {
    static std::vector<SceneRequest> requests;
    return requests;
}

// std::less<> lets find() compare a string_view with the stored names without building a
// std::string for each lookup.
std::map<std::string, SceneFactory, std::less<>>& factories() {
    static std::map<std::string, SceneFactory, std::less<>> f;
    return f;
}

SceneOpener& opener() {
    static SceneOpener o;
    return o;
}

}  // namespace

// Registering a name a second time replaces the earlier factory.
void register_scene(std::string_view class_name, SceneFactory factory) {
    factories()[std::string(class_name)] = factory;
}

// A class without a registered factory gives nullptr, which the caller must test before calling
// it.
SceneFactory scene_factory(std::string_view class_name) {
    auto it = factories().find(class_name);
    return it == factories().end() ? nullptr : it->second;
}

void set_scene_opener(SceneOpener o) { opener() = std::move(o); }

// The first row that holds the id wins, so rows must not overlap. Ids in the gaps, such as 271 to
// 299, match no row and give nullopt.
std::optional<MapTarget> map_target(int id) {
    for (const MapRow& r : kMapRows) {
        if (id < r.lo || id > r.hi) continue;
        // Three runs are told apart by their first id, so changing a row's lo also means changing
        // the test here. Id 95 gives "Map38_1" at entry 2 and id 701 gives "Map116_1" at entry 1.
        // From 300 on, the integer division rounds down to an even entry: 300 and 301 give 0, 302
        // and 303 give 2, 331 gives 30.
        int entry = 0;
        if (r.lo == 93) entry = id - 93;                   // one entry per part of the hideout
        else if (r.lo == 300) entry = 2 * ((id - 300) / 2);  // shrine rooms come in pairs
        else if (r.lo == 700) entry = id - 700;
        return MapTarget{r.cls, entry};
    }
    return std::nullopt;
}

// Negative values, values past the table and null places give "Map1". With 31 places, 2 gives
// "Map3_1", 30 gives "Map105_1" and 31 is already out of range.
const char* revival_town(int death_return) {
    constexpr int n = static_cast<int>(sizeof kRevivalTowns / sizeof kRevivalTowns[0]);
    if (death_return >= 0 && death_return < n && kRevivalTowns[death_return])
        return kRevivalTowns[death_return];
    return "Map1";
}

bool open_scene(std::string_view class_name, int entry, float fade_seconds) {
    if (class_name.empty()) return false;
    // The opener below gets this local object and not the log's element, so a further open_scene()
    // made from inside the opener may grow the log without moving the request in use.
    SceneRequest request{std::string(class_name), entry, fade_seconds};
    log().push_back(request);
    if (opener()) opener()(request);
    return true;
}

// An unknown id returns false before open_scene() is reached, so it leaves no trace in the log.
bool open_map(int map_id, float fade_seconds) {
    auto t = map_target(map_id);
    return t && open_scene(t->class_name, t->entry, fade_seconds);
}

// This is the live log, not a copy: later requests and clear_scene_requests() change what the
// caller sees.
const std::vector<SceneRequest>& scene_requests() { return log(); }
void clear_scene_requests() { log().clear(); }

}  // namespace ril
