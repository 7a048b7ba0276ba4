/*
 * Builds a place's definition from its content file and catalogue row, keeps one per class name,
 * and makes the scenes that use it. A registered factory leads to create_named, which gets a layer
 * from create_place and then assembles it. While the layer is being created, a shared static
 * pointer tells data() which definition applies, so the order of setting, creating and restoring
 * matters. The talk rules and mark pictures are read from the same content's form.
 */
#include "game/scenes/place/ContentPlace.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "game/scenes/place/ContentTables.hpp"
#include "game/scenes/place/FormRules.hpp"
#include "game/core/registry/PlaceCatalogue.hpp"

namespace ril::place {

namespace {

// Held through both the lookup and the building, so concurrent callers get one definition per
// class. It is not recursive: nothing make_place_def reaches may call place_def.
std::mutex defs_lock;

std::map<std::string, std::unique_ptr<PlaceDef>, std::less<>>& defs() {
    static std::map<std::string, std::unique_ptr<PlaceDef>, std::less<>> d;
    return d;
}

}  // namespace

PlaceDef make_place_def(std::string_view class_name) {
    const content::PlaceContent& c = content_of(class_name);
    const PlaceRow* row = find_place(class_name);
    PlaceDef d = content::place_def_of(c.form);
    // Names that outlive the definition: the catalogue's, else the kept content's.
    d.class_name = row ? row->class_name : c.class_name.c_str();
    // A non-zero id in the form wins over the catalogue: form 0 with a first_map of 7 gives 7,
    // form 3 gives 3, and 0 remains when there is no row either.
    d.map_id = c.form.map_id != 0 ? c.form.map_id : row ? row->first_map : 0;
    apply_content(d, c);
    return d;
}

const PlaceDef& place_def(std::string_view class_name) {
    std::lock_guard<std::mutex> hold(defs_lock);
    auto it = defs().find(class_name);
    if (it != defs().end()) return *it->second;
    auto d = std::make_unique<PlaceDef>(make_place_def(class_name));
    // Entries are never erased or replaced, so the returned reference stays valid after the lock
    // is released.
    return *(defs()[std::string(class_name)] = std::move(d));
}

const PlaceDef* built_place(std::string_view class_name) {
    const PlaceRow* row = find_place(class_name);
    return row && row->built ? &place_def(class_name) : nullptr;
}

talk::TalkRules form_talk_rules(std::string_view class_name) {
    const content::FormDef& f = content_of(class_name).form;
    talk::TalkRules r;
    if (f.quotes == "without_open_quote") r.quotes = talk::QuoteRule::WithoutOpenQuote;
    using P = talk::TalkRules::Portraits;
    if (f.portraits == "face_only") r.portraits = P::FaceOnly;
    if (f.portraits == "plain_window") r.portraits = P::PlainWindow;
    if (f.portraits == "no_portrait") r.portraits = P::NoPortrait;
    if (f.portraits == "portrait_window") r.portraits = P::PortraitWindow;
    if (f.portraits == "portrait_frame") r.portraits = P::PortraitFrame;
    // Copied only when the file gives a value, so an explicit false still overrides the default.
    if (f.taps_read_animestop) r.taps_read_animestop = *f.taps_read_animestop;
    r.menu_taps_on_hold = f.menu_taps_on_hold;
    r.crack_journey_look = f.crack_journey_look;
    r.crack_journey_portrait = f.crack_journey_portrait;
    if (!f.crack_journey_until.empty()) r.crack_journey_until = f.crack_journey_until.c_str();
    if (f.plate) {
        auto at = [](content::Point2 p) { return Point{float(p.x), float(p.y)}; };
        r.plate = talk::TalkRules::Plate{f.plate->picture, at(f.plate->at), at(f.plate->name_at), at(f.plate->voice_at)};
    }
    return r;
}

talk::MarkPictures ContentPlace::mark_pictures() const {
    const std::string& m = content() ? content()->form.marks : std::string();
    if (m == "always_talk") return talk::MarkPictures::AlwaysTalk;
    if (m == "always_bang") return talk::MarkPictures::AlwaysBang;
    return talk::MarkPictures::ByKind;
}

const PlaceDef*& ContentPlace::building() {
    static const PlaceDef* def = nullptr;
    return def;
}

const PlaceDef& ContentPlace::data() { return *building(); }

ContentPlace* ContentPlace::create_place(const char* class_name, int entry) {
    // Saved and put back, so that a place created during another's creation leaves the outer one
    // its own definition.
    const PlaceDef* before = building();
    building() = &place_def(class_name);
    ContentPlace* layer = create(entry);
    building() = before;
    return layer;
}

engine::Scene* ContentPlace::create_named(const char* class_name, int entry) {
    ContentPlace* layer = create_place(class_name, entry);
    // A failed creation returns null here, and assemble is not run.
    return layer ? layer->assemble(entry) : nullptr;
}

void register_content_place(const char* class_name) {
    register_scene_once(class_name, SceneFactory(&ContentPlace::create_named, class_name));
}

void register_place_scenes() {
    // Every built row of the catalogue; a shell registered itself at start-up and stands. No
    // content is read here: a place's file is parsed when it is first built.
    for (const PlaceRow& r : places())
        if (r.built) register_content_place(r.class_name);
}

std::vector<std::string> check_built_content() { return content::check_all_content(); }

}  // namespace ril::place
