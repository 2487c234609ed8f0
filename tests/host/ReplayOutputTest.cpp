#include <gtest/gtest.h>
#include <png.h>

#include <optional>
#include <vector>

#include "host/Cp437.h"
#include "support/ReplayRun.h"

namespace ds {
namespace {

using testing::ReplayDir;

struct PngInfo {
    bool ok = false;
    png_uint_32 width = 0, height = 0, physX = 0, physY = 0;
    int colourType = -1, physUnit = -1;
    std::string border;
};

PngInfo readPng(const std::string& path) {
    PngInfo info;
    FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return info;
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop pi = png_create_info_struct(png);
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_read_struct(&png, &pi, nullptr);
        std::fclose(f);
        return info;
    }
    png_init_io(png, f);
    png_read_png(png, pi, PNG_TRANSFORM_IDENTITY, nullptr);
    info.width = png_get_image_width(png, pi);
    info.height = png_get_image_height(png, pi);
    info.colourType = png_get_color_type(png, pi);
    png_get_pHYs(png, pi, &info.physX, &info.physY, &info.physUnit);
    png_textp text = nullptr;
    int n = 0;
    png_get_text(png, pi, &text, &n);
    for (int i = 0; i < n; ++i)
        if (std::string(text[i].key) == "Border") info.border = text[i].text;
    info.ok = true;
    png_destroy_read_struct(&png, &pi, nullptr);
    std::fclose(f);
    return info;
}

std::vector<std::size_t> lineLengths(const std::string& utf8) {
    std::vector<std::size_t> lengths{0};
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto cp = decodeUtf8(utf8, pos);
        if (!cp) return {};
        if (*cp == U'\n') lengths.push_back(0);
        else ++lengths.back();
    }
    return lengths;
}

// The raw text of a top-level field of a flat JSON object: from after
// `"name": ` to the comma or brace that ends it outside brackets and strings.
std::optional<std::string> jsonValue(const std::string& json, const std::string& name) {
    const std::string key = "\"" + name + "\": ";
    const std::size_t start = json.find(key);
    if (start == std::string::npos) return std::nullopt;
    std::size_t end = start + key.size();
    int depth = 0;
    bool inString = false;
    for (; end < json.size(); ++end) {
        const char c = json[end];
        if (inString) {
            if (c == '\\') ++end;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (depth == 0 && (c == ',' || c == '}' || c == '\n')) {
            break;
        }
    }
    return json.substr(start + key.size(), end - start - key.size());
}

bool isCount(const std::string& v) {
    return !v.empty() && v.find_first_not_of("0123456789") == std::string::npos;
}
bool isInteger(const std::string& v) { return isCount(v[0] == '-' ? v.substr(1) : v); }
bool isString(const std::string& v) {
    return v.size() >= 2 && v.front() == '"' && v.back() == '"' &&
           v.find('"', 1) == v.size() - 1;
}
// [x, y] with two integers.
bool isPair(const std::string& v) {
    const std::size_t comma = v.find(", ");
    return v.size() > 2 && v.front() == '[' && v.back() == ']' && comma != std::string::npos &&
           isInteger(v.substr(1, comma - 1)) && isInteger(v.substr(comma + 2, v.size() - comma - 3));
}

TEST(ReplayOutputs, WritesEveryOutputAskedFor) {
    ReplayDir dir;
    dir.write("keys.txt", "; nothing to press\n");
    std::string err;
    ASSERT_EQ(dir.run("--keys keys.txt --canvas c.bin --screen s.png --text t.txt --state j.json", &err),
              0)
        << err;

    EXPECT_EQ(dir.text("c.bin").size(), 16384u);

    const auto lengths = lineLengths(dir.text("t.txt"));
    ASSERT_EQ(lengths.size(), 26u) << "25 lines, each ending in a line feed";
    for (int i = 0; i < 25; ++i) EXPECT_EQ(lengths[i], 80u) << "line " << i + 1;
    EXPECT_EQ(lengths[25], 0u);

    const PngInfo png = readPng(dir.path("s.png"));
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, 640u);
    EXPECT_EQ(png.height, 200u);
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_RGB);
    // Pixels 5 wide to 12 high: 12 per unit across, 5 down.
    EXPECT_EQ(png.physX * 5, png.physY * 12);
    EXPECT_EQ(png.physUnit, PNG_RESOLUTION_UNKNOWN);
    EXPECT_FALSE(png.border.empty());

    const std::string json = dir.text("j.json");
    const std::pair<const char*, bool (*)(const std::string&)> fields[] = {
        {"screen", [](const std::string& v) { return v == "\"text\"" || v == "\"graphics\""; }},
        {"ended", [](const std::string& v) { return v == "true" || v == "false"; }},
        {"cursor", isPair},
        {"anchor", isPair},
        {"step", isInteger},
        {"foreground", isInteger},
        {"lettering", [](const std::string& v) { return v == "0" || v == "1"; }},
        {"beeps", isCount},
        {"pictureName", isString},
        {"helpPage", isInteger},
        {"pattern", [](const std::string& v) { return isPair(v) && v.find('-') == std::string::npos; }}};
    for (auto [name, shaped] : fields) {
        const auto value = jsonValue(json, name);
        ASSERT_TRUE(value) << name << " in " << json;
        EXPECT_TRUE(shaped(*value)) << name << ": " << *value;
    }
    EXPECT_EQ(json.front(), '{');
}

TEST(ReplayOutputs, BadScriptStopsBeforeRunningAndNamesLineAndToken) {
    ReplayDir dir;
    dir.write("keys.txt", "F1\n; fine so far\nRight*2 Rihgt\n");
    std::string err;
    EXPECT_EQ(dir.run("--keys keys.txt --state j.json --canvas c.bin", &err), 2);
    EXPECT_NE(err.find("line 3"), std::string::npos) << err;
    EXPECT_NE(err.find("'Rihgt'"), std::string::npos) << err;
    EXPECT_FALSE(dir.exists("j.json"));
    EXPECT_FALSE(dir.exists("c.bin"));
}

TEST(ReplayOutputs, ReadsTheScriptFromStandardInput) {
    ReplayDir dir;
    std::string err;
    EXPECT_EQ(dir.run("--keys - --state j.json < /dev/null", &err), 0) << err;
    EXPECT_TRUE(dir.exists("j.json"));
    dir.write("bad.txt", "Nonsense\n");
    EXPECT_EQ(dir.run("--keys - --state k.json < bad.txt", &err), 2);
    EXPECT_NE(err.find("line 1"), std::string::npos) << err;
}

TEST(ReplayOutputs, CommandLineMistakesAreRefused) {
    ReplayDir dir;
    dir.write("keys.txt", "");
    const char* bad[] = {"", "--canvas c.bin", "--keys", "--keys keys.txt --bogus",
                         "--keys missing.txt", "--keys keys.txt --drive no/such/dir"};
    for (const char* args : bad) EXPECT_EQ(dir.run(args), 2) << args;
    std::string err;
    EXPECT_EQ(dir.run("--keys keys.txt --canvas no/such/dir/c.bin", &err), 1);
    EXPECT_NE(err.find("no/such/dir/c.bin"), std::string::npos) << err;
}

}  // namespace
}  // namespace ds
