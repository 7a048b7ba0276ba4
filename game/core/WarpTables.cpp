/*
 * Maps warp numbers to a scene class, an entry and the start_pos flag, as two constant tables
 * handed out as spans. The arrays live as long as the program, so callers may keep the spans and
 * the names in them.
 */
#include "game/core/WarpTables.hpp"

namespace ril {

namespace {

// Numbers run without gaps, so warp n is at index n - 1. The flag is false just where the entry is
// 0: warp 8 opens Field2 at entry 0 unstored, warp 7 at entry 1 stored.
constexpr WarpRow kFirst[] = {
    {1, "Field1", 0, false},     {2, "Field1", 1, true},      {3, "Field1", 2, true},
    {4, "Field1", 4, true},      {5, "Field1", 6, true},      {6, "Field1", 8, true},
    {7, "Field2", 1, true},      {8, "Field2", 0, false},     {9, "Field2", 4, true},
    {10, "Field3", 0, false},    {11, "Field3", 2, true},     {12, "Field3", 8, true},
    {13, "Field3", 9, true},     {14, "Field4", 0, false},    {15, "Field4", 3, true},
    {16, "Field5", 0, false},    {17, "Field5", 2, true},     {18, "Field6", 1, true},
    {19, "Field6", 12, true},    {20, "Field7", 0, false},    {21, "Field7", 1, true},
    {22, "Field8", 0, false},    {23, "Field8", 1, true},     {24, "Field9", 0, false},
    {25, "Field9", 4, true},     {26, "Field13_1", 0, false}, {27, "Field13_1", 1, true},
    {28, "Field13_1", 4, true},  {29, "Field13_1", 5, true},  {30, "Field13_2", 0, false},
    {31, "Field13_2", 3, true},  {32, "Field13_3", 2, true},  {33, "Field13_4", 1, true},
    {34, "Field13_5", 1, true},  {35, "Field8", 6, true},     {36, "Map113_1", 100, true},
    {37, "Field8", 5, true},
};

// Warp n is at index n - 101. Rows 101-109 repeat the entries and flags of 26-34, with Field10
// scenes for Field13.
constexpr WarpRow kSecond[] = {
    {101, "Field10_1", 0, false}, {102, "Field10_1", 1, true}, {103, "Field10_1", 4, true},
    {104, "Field10_1", 5, true},  {105, "Field10_2", 0, false}, {106, "Field10_2", 3, true},
    {107, "Field10_3", 2, true},  {108, "Field10_4", 1, true}, {109, "Field10_5", 1, true},
    {110, "Field11", 9, true},
};

}  // namespace

std::span<const WarpRow> first_world_warps() { return kFirst; }
std::span<const WarpRow> second_world_warps() { return kSecond; }

}  // namespace ril
