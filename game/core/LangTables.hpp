#pragma once
// Rewrite every name and description in the store ("item%d", "mahou%i", "pcname%i", "job%i", ...)
// in one language, then flush once. `Common::lang_change_jp` / `lang_change_eng` forward here.

namespace ril {

void lang_change_jp();
void lang_change_eng();

}  // namespace ril
