// The compiled form of content: a file's node tree written to bytes by the build and read in
// place by the game must say what the YAML text says.
#include <gtest/gtest.h>
#include <yaml-cpp/yaml.h>

#include <deque>
#include <string>

#include "game/scenes/content/Content.hpp"
#include "game/core/compiled/Embedded.hpp"
#include "game/core/compiled/Node.hpp"

namespace ril {
namespace {

using content::Node;
using content::Tree;

Tree compiled(const std::string& text, bool parameters = false) {
    Tree t;
    int line = 0;
    std::string fault;
    EXPECT_TRUE(content::compile_yaml(text, t, line, fault, parameters)) << line << ": " << fault;
    return t;
}

// The tree as one line of text: kinds, lines and scalars, in document order.
std::string dump(const Node& n) {
    std::string out = std::to_string(n.line());
    if (n.IsNull()) return out + "~";
    if (n.IsScalar()) return out + "'" + n.Scalar() + "'";
    out += n.IsMap() ? "{" : "[";
    for (const auto& item : n) out += n.IsMap() ? dump(item.first) + ":" + dump(item.second) + " " : dump(item) + " ";
    return out + (n.IsMap() ? "}" : "]");
}

std::string dump(const YAML::Node& n) {
    std::string out = std::to_string(n.Mark().line + 1);
    if (n.IsNull()) return out + "~";
    if (n.IsScalar()) return out + "'" + n.Scalar() + "'";
    out += n.IsMap() ? "{" : "[";
    for (const auto& item : n) out += n.IsMap() ? dump(item.first) + ":" + dump(item.second) + " " : dump(item) + " ";
    return out + (n.IsMap() ? "}" : "]");
}

constexpr const char* kSample =
    "class: Map1\n"
    "form: {kind: town, yes_no: true}\n"
    "empty:\n"
    "quoted: \"~\"\n"
    "twice: 1\n"
    "twice: 2\n"
    "talks:\n"
    "  hi:\n"
    "    - {who: sid 1, ja: \"こんにちは。  \\n二行目\", en: 'It''s me.'}\n"
    "    - ja: |\n"
    "        block\n"
    "        text\n"
    "      en: x   # a comment\n"
    "points: [[1, 2], [3, ~], []]\n";

TEST(ContentTree, CompiledBytesHoldTheTreeTheTextGives) {
    const Tree own = compiled(kSample);
    const std::string bytes = own.bytes();
    Tree read;
    ASSERT_TRUE(Tree::view(bytes, read));
    const std::string want = dump(YAML::Load(kSample));
    EXPECT_EQ(dump(own.root()), want);
    EXPECT_EQ(dump(read.root()), want);

    const Node root = read.root();
    EXPECT_EQ(root["twice"].Scalar(), "1") << "a key written twice reads as its first";
    EXPECT_EQ(root.size(), 8u) << "both of them are still there for the check to name";
    EXPECT_TRUE(root["empty"] && root["empty"].IsNull());
    EXPECT_TRUE(root["quoted"].IsScalar());
    EXPECT_FALSE(root["missing"]);
    EXPECT_EQ(root["missing"].line(), 0);
    EXPECT_FALSE(root["points"][7]);
    EXPECT_EQ(root["talks"]["hi"][1]["ja"].Scalar(), "block\ntext\n");
    EXPECT_EQ(root["talks"]["hi"][1].line(), 10);
}

TEST(ContentTree, ScalarsReadAsYamlCppReadsThem) {
    const char* scalars[] = {"12",   "-7",  "+5",    "010",   "0x1F", "0",    "2147483648", "1.5", "1e3", ".inf",
                             "-.INF", ".nan", "yes", "No",    "TRUE", "tRue", "on",         "Off", "y",   "N",
                             "~",    "\"12\"", "''", "1 2",   "12abc", "[1]", "{a: 1}",     " 3 "};
    for (const char* s : scalars) {
        const std::string text = std::string("v: ") + s + "\n";
        const Tree t = compiled(text);
        const Node n = t.root()["v"];
        const YAML::Node y = YAML::Load(text)["v"];
        int i = 0, yi = 0;
        double d = 0, yd = 0;
        bool b = false, yb = false;
        // Where a reading fails its value is never used.
        ASSERT_EQ(n.decode(i), YAML::convert<int>::decode(y, yi)) << s;
        if (n.decode(i)) {
            EXPECT_EQ(i, yi) << s;
        }
        ASSERT_EQ(n.decode(d), YAML::convert<double>::decode(y, yd)) << s;
        if (n.decode(d) && d == d) {
            EXPECT_EQ(d, yd) << s;
        }
        ASSERT_EQ(n.decode(b), YAML::convert<bool>::decode(y, yb)) << s;
        if (n.decode(b)) {
            EXPECT_EQ(b, yb) << s;
        }
    }
    const Tree ten = compiled("v: ten\n");
    EXPECT_THROW(ten.root()["v"].as<int>(), content::BadValue);
}

// A shared file writes ${name} where YAML allows no text of its own; the tree keeps it as written.
TEST(ContentTree, ParametersOfASharedFileStayAsWritten) {
    const char* text = "build:\n  - {set: {yuugi: ${yuugi}}}\nq: {ja: \"${price:wide}リル\"}\n";
    Tree t;
    int line = 0;
    std::string fault;
    EXPECT_FALSE(content::compile_yaml(text, t, line, fault)) << "a plain file is plain YAML";
    const Tree shared = compiled(text, true);
    const Node root = shared.root();
    EXPECT_EQ(root["build"][0]["set"]["yuugi"].Scalar(), "${yuugi}");
    EXPECT_EQ(root["q"]["ja"].Scalar(), "${price:wide}リル");
}

TEST(ContentTree, TheEmbeddedBytesGiveBackEachFileAndRefuseBrokenOnes) {
    // Paths of every length modulo 4, so that each tree after one is padded.
    std::vector<content::CompiledFile> files;
    for (const char* p : {"a", "ab", "abc", "abcd", "abcde"})
        files.push_back({p, compiled(std::string("class: ") + p + "\n")});
    const std::string blob = content::compile_files(files);
    std::deque<std::string> paths;
    const std::vector<content::EmbeddedFile> back = content::files_of_blob(blob, paths);
    ASSERT_EQ(back.size(), files.size());
    for (std::size_t i = 0; i < files.size(); ++i) {
        EXPECT_EQ(std::string(back[i].path), files[i].path);
        EXPECT_EQ(back[i].tree.root()["class"].Scalar(), files[i].path);
    }
    EXPECT_EQ(content::files_of_blob(blob.substr(0, blob.size() - 8), paths).size(), files.size() - 1);
    EXPECT_TRUE(content::files_of_blob("not content", paths).empty());

    // A tree whose node points past its text is refused, not read.
    std::string bytes = compiled("a: b\n").bytes();
    bytes[16 + 16 + 12] = 100;  // after the head and the root, the key's length
    Tree t;
    EXPECT_FALSE(Tree::view(bytes, t));
}

}  // namespace
}  // namespace ril
