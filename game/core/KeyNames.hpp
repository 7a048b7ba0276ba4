#pragma once
// The stored keys as C++ constants (ril::stored::story_flg == "story_flg"), made by the build from
// game/core/keys.yaml: each source that names keys reads its own list (RIL_UNIT_KEYS), so a key
// added for one source rebuilds that source alone. The keys a header names are in every list.
#include "keys/headers.hpp"
#ifdef RIL_UNIT_KEYS
#include RIL_UNIT_KEYS
#else
// A source that began naming keys since the build was configured: every key the sources name.
#include "game/core/KeyNamesAll.hpp"
#endif
