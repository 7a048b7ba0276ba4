#pragma once
// Cuts the pictures the mapping table names out of packed tile sheets and lays them out in the
// frame grids the scenes read; draws the framed panels and composed full-screen pictures.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace pictures {

struct Image {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    Image() = default;
    Image(int w_, int h_) : w(w_), h(h_), rgba(static_cast<std::size_t>(w_) * h_ * 4, 0) {}
    std::uint8_t* at(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
    const std::uint8_t* at(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * w + x) * 4]; }
};

// A rectangle of one sheet, in the sheet's pixels.
struct Cell {
    std::string sheet;
    int x = 0, y = 0, w = 32, h = 32;
    bool mark = false;  // "+sheet.png:x,y": a ground's mark, drawn once over its floor
};

// One row of the table. `kind` says which pictures it makes:
//   figure  pcN    walk frames pcN_1..16, the poses pcN_0 and pcN_17..22, the portraits pcN_event
//                  and pcN_event2, the faces faceN_1..28,
//                  the battle portrait bc_imgN, the member window c_winN and button sc_btnN
//                  (sc_btn_ngN fallen),
//                  and the sheet pcN.png a place's person row draws
//   people  npcN   the 2 x 4 sheet npcN.png and its single frames npcN_1..8 and npcN_9 lying
//   enemy   N      enemyN.png, the cell enlarged by `scale`
//   picture NAME   the cell enlarged by `scale`
//   ground  KIND   ground_KIND.png: 45-point squares, each filled with one cell repeated, or
//                  with a mark cell ("+sheet.png:x,y") drawn once in the middle of the first
//                  cell's ground (stairs, a doorway, a door on a world map)
//   panel   NAME   a framed panel of size w x h with its label in both languages
//   effect  N      a battle effect's frames efN_1..10 drawn as a swelling burst, w x h, in the
//                  ground colour of a panel style
//   backdrop NAME  a cell tiled over w x h (full screen by default); "named" puts the game's name
//                  and the labels over it; a style frames it
//   caption NAME   words on a clear ground (full screen by default), the label of the name's
//                  language (NAME_eng.png English, else Japanese); with no words an ornament;
//                  "rowN/M" sets it in row N of a group of M stacked on one point
//   roll    NAME   a staff-roll picture: its first label as a heading, the others as lines under
//                  it, on a clear ground or on a soft panel of a style; "twinkle" makes the two
//                  frames NAME_1.png and NAME_2.png, the glints changing places
//   burst   NAME   one full burst, w x h in a style, the cell enlarged at its heart and the
//                  label across it (a critical hit); "frameN/M" turns its rays by N/M of the
//                  step between two, for the frames of a turning glow
//   pad     NAME   a preview of the pad's layout ("left", "middle" or "right"), w x h in a style
//   quake   NAME   the ground shaking: jagged cracks across w x h, in a style's colours
struct Row {
    int line = 0;  // in the table, for messages
    std::string kind, name;
    std::vector<Cell> cells;
    int scale = 1;
    bool flip = false;            // the cell faces right: flip it for the left facing
    bool dark = false;            // pictures and panels: a darker copy (an opened chest, a pressed thumbnail);
                                  // backdrops: a deep veil under light text
    bool named = false;           // backdrops: the game's name over the ground
    int w = 0, h = 0;             // panels, effects
    bool round = false;           // panels: a disc ringed in the border colour (a circle, a darkness)
    bool pointer = false;         // panels: a triangle pointing down at what it marks, edged in the border colour
    bool top = false;             // panels: the label in the upper part (a prompt with buttons on it)
    bool thin = false;            // panels: a border of 2 points (a window with words near its edge)
    int blank[4] = {0, 0, 0, 0};  // panels: "blankL,T,R,B", clear margins the panel is not drawn on
                                  // (where a text or figure beside it shows)
    bool twinkle = false;         // rolls: two frames
    int row = 1, rows = 1;        // captions: the row of a stacked group; bursts: the frame of a turn
    std::string side;             // pads: "left", "middle", "right"
    std::string style;            // panels: "window", "light", "button", "plate", "red", "blue", "rose", "cover",
                                  // "frame" (the border alone), "flash" (white)
    std::string english, japanese;
    std::vector<std::string> lines;  // rolls: every label in order
};

struct Table {
    std::vector<Row> rows;
};

// Reads the table text; a malformed row is an error naming its line.
std::optional<Table> parse_table(const std::string& text, std::string& error);

using SheetLoader = std::function<std::optional<Image>(const std::string& sheet, std::string& error)>;

// The pictures one row makes, by file name. A cell outside its sheet is an error naming the row.
bool make_row(const Row& row, const SheetLoader& load, std::map<std::string, Image>& out, std::string& error);

// The file names of the pictures make_row makes of a row, without drawing them.
std::vector<std::string> row_names(const Row& row);

// Every row's cells lie inside their sheets; the faults, one line each.
std::vector<std::string> check_cells(const Table& table, const SheetLoader& load);

// Image helpers the rows are made of.
std::optional<Image> crop(const Image& sheet, const Cell& c);
Image scaled(const Image& im, int scale);
Image flipped(const Image& im);
void blit(Image& dst, const Image& src, int x, int y);
void darken(Image& im);

// A name that the game loads as a JPEG (".jpg", ".jpeg").
bool jpeg_name(const std::string& name);

// Writes a picture: a JPEG for a JPEG name, else a PNG.
bool write_picture(const std::string& path, const Image& im, std::string& error);

// Loads sheets from a folder, caching each.
SheetLoader folder_loader(const std::string& dir);

}  // namespace pictures
