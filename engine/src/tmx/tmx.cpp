// TMX reading on pugixml and zlib. Input is untrusted (fuzzed): every size is checked before it
// is used, and every failure becomes an error text that names the file.
#include <pugixml.hpp>
#include <sys/stat.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>

#include "engine/files.hpp"
#include "engine/tilemap_data.hpp"

namespace engine {

// The first layer of that name wins; null if there is none. The pointer leads into the layers
// vector and holds only while that is not changed.
const TileLayerData* TileMapData::layer(std::string_view name) const {
    for (const auto& l : layers) {
        if (l.name == name) return &l;
    }
    return nullptr;
}

// Gives 0 for an unknown layer, a cell outside it or a list that is too short, so callers need no
// range check. Bits outside kGidMask stay in the stored data and are removed only here.
std::uint32_t TileMapData::gid_at(std::string_view name, int x, int y) const {
    const TileLayerData* l = layer(name);
    if (!l || x < 0 || y < 0 || x >= l->width || y >= l->height) return 0;
    // Cells are stored row by row: in a layer 10 wide, x=3, y=2 is index 23. Widening before the
    // multiplication keeps it out of int range trouble.
    std::size_t i = static_cast<std::size_t>(y) * static_cast<std::size_t>(l->width) + static_cast<std::size_t>(x);
    return i < l->gids.size() ? (l->gids[i] & kGidMask) : 0;
}

int tileset_columns(const TileSet& ts, int image_width) {
    if (ts.tile_width <= 0 || image_width <= 0) return 0;
    // n tiles have only n-1 gaps between them, so one spacing is added to the width before
    // dividing. With tiles of 32, spacing 1 and margin 1, a picture 132 wide gives (132-1+1)/33 =
    // 4 columns. A margin larger than the picture gives 0.
    return std::max(0, (image_width - ts.margin + ts.spacing) / (ts.tile_width + ts.spacing));
}

int tileset_rows(const TileSet& ts, int image_height) {
    if (ts.tile_height <= 0 || image_height <= 0) return 0;
    return std::max(0, (image_height - ts.margin + ts.spacing) / (ts.tile_height + ts.spacing));
}

namespace {

// Maps beyond this are refused before anything is allocated for them.
constexpr long long kMaxTiles = 1 << 22;
// Bounds one side only; two sides at this limit multiply to 2^32, so products are taken in long
// long.
constexpr int kMaxDimension = 1 << 16;
constexpr std::size_t kMaxTsxBytes = 4u << 20;

// Carries an error text up through the parser. It is caught in parse_tmx and does not leave this
// code as an exception; collect_layers catches it on the way to add the layer's name.
struct Failure {
    std::string what;
};

[[noreturn]] void fail(std::string what) { throw Failure{std::move(what)}; }

// A missing attribute gives def, which is not checked against the range. One that is present must
// be a whole number from first to last character: "12px", " 12", "+12" and an empty value all
// fail.
int int_attr(const pugi::xml_node& n, const char* name, int def, int lo, int hi) {
    pugi::xml_attribute a = n.attribute(name);
    if (!a) return def;
    const char* s = a.value();
    const char* end = s + std::strlen(s);
    // Read wider than int, so a number too big for int is still compared with hi rather than
    // wrapped; after that check the cast cannot lose anything.
    long long v = 0;
    auto [p, ec] = std::from_chars(s, end, v);
    if (ec != std::errc() || p != end || v < lo || v > hi) {
        fail(std::string("<") + n.name() + "> has a bad " + name + " \"" + s + "\"");
    }
    return static_cast<int>(v);
}

int required_int(const pugi::xml_node& n, const char* name, int lo, int hi) {
    if (!n.attribute(name)) fail(std::string("<") + n.name() + "> has no " + name);
    // The default of 0 is never returned, since the attribute is known to exist here.
    return int_attr(n, name, 0, lo, hi);
}

// Reads numbers separated by commas, with blanks and line breaks allowed around them. A negative
// number or one over 32 bits fails. Empty text gives an empty list, which layer_gids then refuses
// by its count.
std::vector<std::uint32_t> parse_csv(const char* s, std::size_t expected) {
    std::vector<std::uint32_t> out;
    out.reserve(expected);
    const char* p = s;
    const char* end = s + std::strlen(s);
    auto skip = [&] {
        while (p < end && (*p == ' ' || *p == '\n' || *p == '\r' || *p == '\t')) ++p;
    };
    skip();
    while (p < end) {
        std::uint32_t v = 0;
        auto [q, ec] = std::from_chars(p, end, v);
        if (ec != std::errc() || q == p) fail("bad CSV tile data near \"" + std::string(p, std::min<std::size_t>(12, end - p)) + "\"");
        // Checked before the push, so the list never grows past the room reserved for it, however
        // long the text is.
        if (out.size() >= expected) fail("layer data has more tiles than the layer");
        out.push_back(v);
        p = q;
        skip();
        if (p < end) {
            if (*p != ',') fail("bad CSV tile data near \"" + std::string(p, std::min<std::size_t>(12, end - p)) + "\"");
            ++p;
            skip();
            if (p == end) fail("CSV tile data ends with a comma");
        }
    }
    return out;
}

std::vector<std::uint8_t> decode_base64(const char* s) {
    // Maps a character to its 6-bit value, -1 for those outside the alphabet. Built once, on the
    // first call.
    static const auto table = [] {
        std::array<int, 256> t{};
        t.fill(-1);
        const char* abc = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
        for (int i = 0; i < 64; ++i) t[static_cast<unsigned char>(abc[i])] = i;
        return t;
    }();
    std::vector<std::uint8_t> out;
    out.reserve(std::strlen(s) * 3 / 4);
    std::uint32_t acc = 0;
    int bits = 0;
    bool padding = false;
    for (const char* p = s; *p; ++p) {
        unsigned char c = static_cast<unsigned char>(*p);
        if (c == ' ' || c == '\n' || c == '\r' || c == '\t') continue;
        if (c == '=') {
            padding = true;
            continue;
        }
        // After the first "=" only more of them or white space may follow.
        if (padding || table[c] < 0) fail("bad base64 tile data");
        // Old bits run off the top of acc, which does no harm: at most 12 are still wanted, and
        // the cast to a byte drops the rest. "AQ==" gives the values 0 and 16, so acc is 16 with
        // 12 bits; 16 >> 4 is the byte 1, and the 4 bits left over are dropped.
        acc = (acc << 6) | static_cast<std::uint32_t>(table[c]);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            out.push_back(static_cast<std::uint8_t>(acc >> bits));
        }
    }
    return out;
}

// Inflates into exactly `expected` bytes; more or less is an error.
std::vector<std::uint8_t> inflate_exact(const std::vector<std::uint8_t>& in, std::size_t expected, bool gzip) {
    // The spare byte is how too much data is noticed. For 16 expected bytes the buffer has 17; a
    // stream of 20 fills all 17 without reaching its end, so produced exceeds expected and the
    // message speaks of too many tiles, not of damage.
    std::vector<std::uint8_t> out(expected + 1);
    z_stream z{};
    // Window bits of 15 make zlib expect its own header; adding 16 makes it expect a gzip one. The
    // zeroed z_stream selects zlib's default allocator.
    if (inflateInit2(&z, gzip ? 15 + 16 : 15) != Z_OK) fail("cannot start decompression");
    z.next_in = const_cast<Bytef*>(in.data());
    z.avail_in = static_cast<uInt>(in.size());
    z.next_out = out.data();
    z.avail_out = static_cast<uInt>(out.size());
    // All input and all output room are there at once, so a single call has to reach the end of
    // the stream; any other result is an error.
    int rc = inflate(&z, Z_FINISH);
    std::size_t produced = out.size() - z.avail_out;
    // Must come before the checks below: fail throws, and the decompressor's memory would be lost.
    inflateEnd(&z);
    if (rc != Z_STREAM_END) {
        if (produced > expected) fail("layer data has more tiles than the layer");
        fail(std::string("compressed tile data is damaged or truncated (") + (gzip ? "gzip" : "zlib") + ")");
    }
    if (produced != expected) fail("layer data has " + std::to_string(produced / 4) + " tiles, the layer needs " + std::to_string(expected / 4));
    out.resize(expected);
    return out;
}

// Turns a data element into exactly count gids, from CSV, base64 or plain tile elements, whichever
// the encoding names. The gids come back with their high bits still in place.
std::vector<std::uint32_t> layer_gids(const pugi::xml_node& data, std::size_t count) {
    std::string encoding = data.attribute("encoding").value();
    std::string compression = data.attribute("compression").value();
    if (data.child("chunk")) fail("infinite maps (chunked layers) are not supported");
    std::vector<std::uint32_t> gids;
    if (encoding == "csv") {
        if (!compression.empty()) fail("unknown compression \"" + compression + "\" for CSV data");
        gids = parse_csv(data.child_value(), count);
    } else if (encoding == "base64") {
        std::vector<std::uint8_t> raw = decode_base64(data.child_value());
        if (compression == "zlib" || compression == "gzip") {
            // Each tile takes four bytes, so the decompressed size is known beforehand and
            // compressed data cannot expand beyond it.
            raw = inflate_exact(raw, count * 4, compression == "gzip");
        } else if (!compression.empty()) {
            fail("unknown compression \"" + compression + "\"");
        }
        if (raw.size() % 4 != 0) fail("base64 tile data is not a whole number of tiles");
        gids.resize(raw.size() / 4);
        for (std::size_t i = 0; i < gids.size(); ++i) {
            const std::uint8_t* b = &raw[i * 4];
            // Four bytes, lowest first: 05 00 00 80 becomes 0x80000005. The last byte is made
            // unsigned before its shift, because as an int a set top bit would not fit.
            gids[i] = b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<std::uint32_t>(b[3]) << 24);
        }
    } else if (encoding.empty()) {
        if (!compression.empty()) fail("compression without an encoding");
        gids.reserve(count);
        for (pugi::xml_node t = data.child("tile"); t; t = t.next_sibling("tile")) {
            if (gids.size() >= count) fail("layer data has more tiles than the layer");
            const char* s = t.attribute("gid").value();
            const char* end = s + std::strlen(s);
            std::uint32_t v = 0;
            // A tile without a gid, or with an empty one, counts as 0.
            if (*s) {
                auto [p, ec] = std::from_chars(s, end, v);
                if (ec != std::errc() || p != end) fail(std::string("bad tile gid \"") + s + "\"");
            }
            gids.push_back(v);
        }
    } else {
        fail("unknown encoding \"" + encoding + "\"");
    }
    // The common check for all encodings. Later code can take it that a layer holds width times
    // height entries.
    if (gids.size() != count) {
        fail("layer data has " + std::to_string(gids.size()) + " tiles, the layer needs " + std::to_string(count));
    }
    return gids;
}

bool read_small_file(const std::string& path, std::string* out) {
    // The size is asked for first, so a large file is refused before it is read. Directories and
    // pipes are refused as well.
    struct stat st;
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || static_cast<std::size_t>(st.st_size) > kMaxTsxBytes) {
        return false;
    }
    auto bytes = read_file(path);
    // Measured again, because the file may have changed between the two steps.
    if (!bytes || bytes->size() > kMaxTsxBytes) return false;
    out->assign(bytes->begin(), bytes->end());
    return true;
}

TileSet parse_tileset(pugi::xml_node ts, std::uint32_t first_gid, const std::string& map_name) {
    // Lives as long as the function because ts is pointed into it below; pugixml nodes are mere
    // handles and die with their document.
    pugi::xml_document ext;
    if (const char* source = ts.attribute("source").value(); *source) {
        // The source is taken relative to the map's folder: "maps/a.tmx" with "tiles.tsx" gives
        // "maps/tiles.tsx". This is why the map's name has to be its path.
        std::string path = std::filesystem::path(map_name).parent_path() / source;
        std::string text;
        if (!read_small_file(path, &text)) fail(std::string("cannot read tile set \"") + source + "\"");
        pugi::xml_parse_result r = ext.load_buffer(text.data(), text.size());
        if (!r) fail(std::string("tile set \"") + source + "\": " + r.description());
        ts = ext.child("tileset");
        if (!ts) fail(std::string("tile set \"") + source + "\" has no <tileset>");
    }
    TileSet t;
    // Comes from the map's own element, as ts may by now be the external one.
    t.first_gid = first_gid;
    t.name = ts.attribute("name").value();
    // At least 1, which keeps the divisors in tileset_columns and tileset_rows above zero.
    t.tile_width = required_int(ts, "tilewidth", 1, kMaxDimension);
    t.tile_height = required_int(ts, "tileheight", 1, kMaxDimension);
    t.spacing = int_attr(ts, "spacing", 0, 0, kMaxDimension);
    t.margin = int_attr(ts, "margin", 0, 0, kMaxDimension);
    t.tile_count = int_attr(ts, "tilecount", 0, 0, 1 << 28);
    t.columns = int_attr(ts, "columns", 0, 0, 1 << 20);
    if (pugi::xml_node img = ts.child("image")) {
        t.image = img.attribute("source").value();
        t.image_width = int_attr(img, "width", 0, 0, 1 << 20);
        t.image_height = int_attr(img, "height", 0, 0, 1 << 20);
    }
    // Older files leave out columns and tilecount: derive them from the picture's size when the
    // file gives it (otherwise the map counts them once the picture is loaded).
    if (t.columns == 0) t.columns = tileset_columns(t, t.image_width);
    // A 256x128 picture with tiles of 32 and no spacing or margin gives 8 columns, 4 rows and 32
    // tiles. If the height is not given, the rows are 0 and the count stays 0. The product is
    // taken in long long and capped, since both factors may reach 2^20.
    if (t.tile_count == 0 && t.columns > 0) {
        long long count = static_cast<long long>(tileset_rows(t, t.image_height)) * t.columns;
        t.tile_count = static_cast<int>(std::min<long long>(count, 1 << 28));
    }
    return t;
}

// Must descend into groups and count just as collect_layers does; the limit on the map's total
// rests on both seeing the same layers.
long long count_layers(const pugi::xml_node& parent) {
    long long n = 0;
    for (pugi::xml_node c = parent.first_child(); c; c = c.next_sibling()) {
        std::string_view kind = c.name();
        if (kind == "group") n += count_layers(c);
        if (kind == "layer") ++n;
    }
    return n;
}

// Groups are flattened: their layers join the list in file order, at the place where the group
// stands.
void collect_layers(const pugi::xml_node& parent, TileMapData& map) {
    for (pugi::xml_node n = parent.first_child(); n; n = n.next_sibling()) {
        std::string_view kind = n.name();
        if (kind == "group") {
            collect_layers(n, map);
            continue;
        }
        if (kind != "layer") continue;
        TileLayerData l;
        l.name = n.attribute("name").value();
        l.width = int_attr(n, "width", map.width, 1, kMaxDimension);
        l.height = int_attr(n, "height", map.height, 1, kMaxDimension);
        // The total worked out in parse assumes layers of the map's size, so a different size is
        // an error and not adapted.
        if (l.width != map.width || l.height != map.height) {
            fail("layer \"" + l.name + "\" is " + std::to_string(l.width) + "x" + std::to_string(l.height) +
                 ", the map is " + std::to_string(map.width) + "x" + std::to_string(map.height));
        }
        l.visible = int_attr(n, "visible", 1, 0, 1) != 0;
        if (pugi::xml_attribute op = n.attribute("opacity")) {
            float v = op.as_float(1.0f);
            // v != v holds only for NaN, which clamp would let through; it becomes fully opaque.
            l.opacity = v != v ? 1.0f : std::clamp(v, 0.0f, 1.0f);
        }
        pugi::xml_node data = n.child("data");
        if (!data) fail("layer \"" + l.name + "\" has no data");
        try {
            l.gids = layer_gids(data, static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height));
        } catch (const Failure& f) {
            // Wraps the inner text, so the final message names the file, then the layer, then the
            // trouble.
            fail("layer \"" + l.name + "\": " + f.what);
        }
        map.layers.push_back(std::move(l));
    }
}

TileMapData parse(std::string_view xml, const std::string& name) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_buffer(xml.data(), xml.size());
    if (!r) fail(std::string("not a readable tile map (") + r.description() + " at byte " + std::to_string(r.offset) + ")");
    pugi::xml_node m = doc.child("map");
    if (!m) fail("no <map> element");
    std::string orientation = m.attribute("orientation").value();
    if (!orientation.empty() && orientation != "orthogonal") fail("orientation \"" + orientation + "\" is not supported");
    if (int_attr(m, "infinite", 0, 0, 1) != 0) fail("infinite maps are not supported");
    TileMapData map;
    map.width = required_int(m, "width", 1, kMaxDimension);
    map.height = required_int(m, "height", 1, kMaxDimension);
    // 2048x2048 is exactly the limit of 4194304 and passes; one more column is refused.
    if (static_cast<long long>(map.width) * map.height > kMaxTiles) fail("map too large");
    map.tile_width = required_int(m, "tilewidth", 1, kMaxDimension);
    map.tile_height = required_int(m, "tileheight", 1, kMaxDimension);
    for (pugi::xml_node ts = m.child("tileset"); ts; ts = ts.next_sibling("tileset")) {
        // Starts at 1, since 0 is what gid_at gives for no tile, and ends at the mask or the
        // largest int, whichever is smaller, so the cast is sound.
        auto first = static_cast<std::uint32_t>(required_int(ts, "firstgid", 1, static_cast<int>(kGidMask > 0x7fffffff ? 0x7fffffff : kGidMask)));
        map.tilesets.push_back(parse_tileset(ts, first, name));
    }
    // Puts the tile sets in rising order of first gid, whatever the file's order; those with equal
    // ones keep the order they had.
    std::stable_sort(map.tilesets.begin(), map.tilesets.end(),
                     [](const TileSet& a, const TileSet& b) { return a.first_gid < b.first_gid; });
    // Every layer is the map's size: their total is known before any is decoded.
    const long long layers = count_layers(m);
    if (layers * map.width * map.height > kMaxMapTiles)
        fail(std::to_string(layers) + " layers of " + std::to_string(map.width) + "x" + std::to_string(map.height) +
             " tiles are more than a map may hold");
    collect_layers(m, map);
    return map;
}

}  // namespace

// The error text is set only on failure and may be null if the caller does not want it. Running
// out of memory is reported like a bad file, but other exceptions pass through.
std::optional<TileMapData> parse_tmx(std::string_view xml, const std::string& name, std::string* error) {
    try {
        return parse(xml, name);
    } catch (const Failure& f) {
        if (error) *error = name + ": " + f.what;
    } catch (const std::bad_alloc&) {
        if (error) *error = name + ": out of memory";
    }
    return std::nullopt;
}

std::optional<TileMapData> load_tmx(const std::string& path, std::string* error) {
    auto bytes = read_file(path);
    if (!bytes) {
        if (error) *error = path + ": cannot read the file";
        return std::nullopt;
    }
    // The path goes along as the map's name: it opens the error texts and is the base for finding
    // external tile sets.
    return parse_tmx(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), path, error);
}

}  // namespace engine
