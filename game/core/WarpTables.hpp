#pragma once
// Where each warp number of the party menu lands: the scene, its entry, and whether the entry is
// stored in "start_pos" before the scene is built.
#include <span>

namespace ril {

struct WarpRow {
    int number;
    const char* class_name;
    int entry;
    bool stores_start_pos;
};

std::span<const WarpRow> first_world_warps();   // 1-37, first and third chapters
std::span<const WarpRow> second_world_warps();  // 101-110, the second party's world

}  // namespace ril
