// The inn, the story triggers and the characters' records.
#include "game/scenes/content/Reader.hpp"

namespace ril::content {

// Reads the single inn section into c_.inn in place. Faults are reported and reading goes on, so
// one pass names every missing or half-filled line of the inn.
void Reader::read_inn(const Node& r) {
    only(r, {"talk", "part", "price", "music", "greeting", "question", "again", "short", "rest", "gather", "money", "asleep"}, "inn");
    InnDef& d = c_.inn;
    d.present = true;
    d.line = line_of(r);
    d.talk = number(r["talk"], "talk");
    d.part = number(r["part"], "part");
    // Leaving the price out means 10, not free. Only a written 0 makes the inn free, and that is
    // also what lets "short" be left out further down.
    d.price = number(r["price"], "price", 10);
    // A night is never paid for with money given back.
    if (d.price < 0) error(r["price"], "the inn's price " + std::to_string(d.price) + " is below 0");
    d.music = text(r["music"], "music");
    // An absent line costs one error and leaves both strings untouched. A line with a single
    // language is still stored, then reported.
    auto pair = [&](const char* f, std::string& ja, std::string& en) {
        const Node n = r[f];
        if (!n) {
            error(r, std::string("the inn has no \"") + f + "\" line");
            return;
        }
        ja = text(n["ja"], "ja");
        en = text(n["en"], "en");
        if (!n["ja"] || !n["en"]) error(n, std::string("the inn's \"") + f + "\" line needs ja and en");
    };
    pair("greeting", d.greeting_ja, d.greeting_en);
    // The question is optional, so its presence is tested before pair, which would report an
    // absent line as a fault.
    d.has_question = static_cast<bool>(r["question"]);
    if (d.has_question) pair("question", d.question_ja, d.question_en);
    d.gather = flag(r["gather"], "gather", true);
    d.money = flag(r["money"], "money", true);
    if (r["asleep"]) d.asleep = seconds(r["asleep"], "asleep");
    pair("again", d.again_ja, d.again_en);
    // A free rest is never short of money.
    if (d.price != 0 || r["short"]) pair("short", d.short_ja, d.short_en);
    pair("rest", d.rest_ja, d.rest_en);
}

// Appends one trigger in file order. A wrong slot or once is reported and leaves that field as
// TriggerDef initialises it; the trigger is still added.
void Reader::read_trigger(const Node& r) {
    only(r, {"slot", "when", "once", "go_on", "do"}, "triggers");
    TriggerDef t;
    t.line = line_of(r);
    // An absent slot reads as before_shop, which assigns nothing: the initial value of t.slot
    // stands for it.
    std::string slot = r["slot"] ? text(r["slot"], "slot") : "before_shop";
    if (slot == "after_shop") t.slot = TriggerDef::Slot::AfterShop;
    else if (slot != "before_shop") error(r["slot"], "slot is before_shop or after_shop");
    t.when = condition(r["when"]);
    std::string once = r["once"] ? text(r["once"], "once") : "";
    if (once == "build") t.once = TriggerDef::Once::Build;
    else if (once == "step") t.once = TriggerDef::Once::Step;
    else if (!once.empty()) error(r["once"], "once is build or step");
    t.go_on = flag(r["go_on"], "go_on");
    t.effects = effects(r["do"]);
    c_.triggers.push_back(std::move(t));
}

// A character's record: `values` are stored under their name and the character's number
// ("pw" of 12 is "pw12"), in order; then the bag, the spell slots cleared up to `clear_spells`
// and filled from slot 1, and the blessing.
void Reader::read_record(const Node& r) {
    only(r, {"chara", "values", "bag", "clear_spells", "spells", "blessing"}, "records");
    RecordDef d;
    d.line = line_of(r);
    d.chara = number(r["chara"], "chara");
    if (d.chara < 1) error(r, "the record names no character");
    std::string n = std::to_string(d.chara);
    for (const KeyValue& k : keys(r["values"], "values")) d.keys.push_back({k.key + n, k.value});
    // Numbers the entries from 1 and then writes the count. For character 12 a bag of [5, 7] gives
    // pc12_item1 = 5, pc12_item2 = 7 and pc12_item_cnt = 2. An absent list writes nothing, not
    // even a count, while an empty list writes a count of 0.
    auto list = [&](const char* field, const char* slot, const char* count) {
        const Node l = r[field];
        if (!l) return;
        if (!l.IsSequence()) {
            error(l, std::string(field) + " should be a list of numbers");
            return;
        }
        int i = 0;
        for (const Node& v : l) d.keys.push_back({"pc" + n + slot + std::to_string(++i), number(v, field)});
        d.keys.push_back({"pc" + n + count, i});
    };
    list("bag", "_item", "_item_cnt");
    int clear = number(r["clear_spells"], "clear_spells");
    // The zeros must precede the spells, because both use the same keys and the later one has to
    // win. With clear_spells 3 and spells [4], slots 1 to 3 get 0, then slot 1 gets 4 and the
    // count becomes 1.
    for (int i = 1; i <= clear; ++i) d.keys.push_back({"pc" + n + "_mahou" + std::to_string(i), 0});
    list("spells", "_mahou", "_mahoucnt");
    d.blessing = flag(r["blessing"], "blessing");
    // Compared before the push, so the record cannot match itself. A duplicate is reported but
    // still added.
    for (const RecordDef& o : c_.records)
        if (o.chara == d.chara) error(r, "a second record of character " + n);
    c_.records.push_back(std::move(d));
}

}  // namespace ril::content
