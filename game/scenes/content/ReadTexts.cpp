// The texts a scene shows by name (`texts:`) and the tables of a shell's own logic (`tables:`).
#include "game/scenes/content/Reader.hpp"

namespace ril::content {

// Both languages are required, but a text lacking one is still stored after the error. Unlike
// talks, a name given twice keeps its later text.
void Reader::read_texts(const Node& n) {
    unique_names(n, "text");
    for (const auto& kv : n) {
        only(kv.second, {"ja", "en"}, "texts");
        if (!kv.second["ja"] || !kv.second["en"]) error(kv.second, "text \"" + kv.first.Scalar() + "\" needs ja and en");
        c_.texts[kv.first.Scalar()] = {text(kv.second["ja"], "ja"), text(kv.second["en"], "en")};
    }
}

void Reader::read_tables(const Node& n) {
    unique_names(n, "table");
    for (const auto& kv : n) {
        // The lookup creates the table at once, so one without rows still exists by name. A second
        // table of the same name adds its rows to the first.
        std::vector<TableRow>& rows = c_.tables[kv.first.Scalar()];
        if (!kv.second.IsSequence()) error(kv.second, "a table is a list of rows");
        for (const Node& r : kv.second) {
            TableRow row;
            row.line = line_of(r);
            // Only the faulty row is dropped; the rows after it are still read.
            if (!r.IsMap()) {
                error(r, "a row of a table should be a map");
                continue;
            }
            unique_names(r, "field");
            // Field names are free here and values stay text, so turning them into numbers is left
            // to the table's user.
            for (const auto& f : r) row.fields[f.first.Scalar()] = text(f.second, "a table's field");
            rows.push_back(std::move(row));
        }
    }
}

}  // namespace ril::content
