#pragma once
// Rewrite every name and description in the store ("item%d", "mahou%i", "pcname%i", "job%i", ...)
// in one language, then flush once. `Common::lang_change_jp` / `lang_change_eng` forward here.

namespace ril {

void lang_change_jp();
void lang_change_eng();

// The language page's choice: stores "english", flushes and rewrites the texts when the choice
// differs from the language in force; otherwise writes nothing. True when it switched.
bool select_language(bool english);

}  // namespace ril
