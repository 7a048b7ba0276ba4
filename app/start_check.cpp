/*
 * Checks a start scene and a setting name against the game's own tables, and words a refusal that
 * ends in the entries or names that would have been accepted or come close. An empty result means
 * the value passed. A scene is looked for among the built places, then the place rows, then the
 * registered scenes, and the first that knows the class decides. Both checks share one spelling
 * ranking, which is worked out after a lookup has failed.
 */
#include "app/start_check.hpp"

#include <algorithm>
#include <string_view>
#include <vector>

#include "game/AppDelegate.hpp"
#include "game/core/BuildSettings.hpp"
#include "game/core/GpsSpots.hpp"
#include "game/games/rules/Checkin.hpp"
#include "game/scenes/place/PlaceScene.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"
#include "game/core/registry/SceneRegistry.hpp"

namespace ril::host {

namespace {

// Levenshtein distance, letter case ignored, kept in a single row: after round i, row[j] is the
// cost of turning the first i characters of `a` into the first j of `b`. "map1" against "Map2"
// gives 1: three matches cost 0, then one replacement.
std::size_t edit_distance(std::string_view a, std::string_view b) {
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diag = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            std::size_t up = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            // On the right, row[j] is still the previous round's value and row[j - 1] already this
            // round's. `diag` is the previous round's row[j - 1], which has been overwritten by
            // now, hence the copy taken in `up` before this line.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diag + (same ? 0 : 1)});
            diag = up;
        }
    }
    return row[b.size()];
}

// The names nearest to `name` in spelling, nearest first (at most five).
template <class Names>
std::string nearest(std::string_view name, const Names& names) {
    std::vector<std::pair<std::size_t, std::string_view>> scored;
    for (std::string_view n : names) scored.emplace_back(edit_distance(name, n), n);
    // Stable, so names at equal distance stay in their table's order and the message is the same
    // on each run.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::string out;
    for (std::size_t i = 0; i < scored.size() && i < 5; ++i) out += (i ? ", " : "") + std::string(scored[i].second);
    return out;
}

// Every name a run may set: the build's addresses, the check-in spots' coordinates and pages, and
// the desktop's position fix.
std::vector<std::string> setting_names() {
    std::vector<std::string> names{"gps_latitude", "gps_longitude"};
    for (const BuildSetting* s : {&kVoiceArchiveUrl, &kCouponVersionUrl, &kCouponShopUrl, &kCouponMapUrl,
                                  &kCouponGeneralUrl, &kCheckinPageUrl, &kCheckinWaitSeconds, &kReviewUrl})
        names.push_back(s->name);
    for (int area = 1; area <= 12; ++area)
        for (int spot = 1; spot <= 9; ++spot) {
            const std::string pair = std::to_string(area) + "_" + std::to_string(spot);
            // A spot off the table reads as area 1's first.
            const GpsSpot g = gps_spot(area, spot);
            if (g.area == area && g.spot == spot) names.push_back("gps_spot_" + pair);
            // Tested apart from the coordinates, so a pair may add both names, one of them or
            // neither.
            if (checkin_rules::Listed(area, spot) && checkin_rules::Opens_Detail(area))
                names.push_back("checkin_page_" + pair);
        }
    return names;
}

}  // namespace

std::optional<std::string> start_refusal(const engine::StartOverride& s) {
    const std::string where = "--start " + s.class_name + ":" + std::to_string(s.entry);
    const place::PlaceDef* def = place::built_place(s.class_name);
    // Comes before the lookups, so a negative entry is refused even for an unknown class; the
    // entries are listed when the class is a built place.
    if (s.entry < 0)
        return where + ": an entry is never negative (entries count from 0" +
               (def ? "; " + s.class_name + "'s: " + place::entries_text(*def) : std::string()) + ")";
    if (def) {
        if (place::defines_entry(*def, s.entry)) return std::nullopt;
        return where + ": " + s.class_name + " has no entry " + std::to_string(s.entry) + " (its entries: " +
               place::entries_text(*def) + ")";
    }
    if (find_place(s.class_name)) return std::nullopt;  // not built yet: the placeholder page
    // The scenes must be registered before scene_factory can find them. Doing it here spares the
    // places answered above that work.
    register_scenes();
    if (SceneFactory f = scene_factory(s.class_name)) {
        // Entry 0 stands for no entry: a class that takes none passes with 0 and is refused with
        // 3.
        if (f.takes_entry() || s.entry == 0) return std::nullopt;
        return where + ": " + s.class_name + " takes no entry (open it as " + s.class_name + ":0)";
    }
    std::vector<std::string_view> classes;
    for (const PlaceRow& r : places()) classes.push_back(r.class_name);
    return where + ": no scene class " + s.class_name + " (nearest: " + nearest(s.class_name, classes) + ")";
}

// The match is exact, while the ranking ignores case: "GPS_latitude" is refused, with
// "gps_latitude" first among the suggestions at distance 0.
std::optional<std::string> setting_refusal(const std::string& name) {
    const std::vector<std::string> names = setting_names();
    if (std::find(names.begin(), names.end(), name) != names.end()) return std::nullopt;
    return "--set " + name + ": no setting " + name + " (nearest: " + nearest(name, names) + ")";
}

}  // namespace ril::host
