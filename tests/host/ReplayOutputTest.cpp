#include <gtest/gtest.h>
#include <png.h>

#include <regex>
#include <vector>

#include "host/Cp437.h"
#include "support/ReplayRun.h"

namespace ds {
namespace {

using testing_replay::ReplayDir;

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

TEST(ReplayOutputs, WritesEveryOutputAskedFor) {
    ReplayDir dir;
    dir.write("keys.txt", "; nothing to press\n");
    std::string err;
    ASSERT_EQ(dir.run("--keys keys.txt --canvas c.bin --screen s.png --text t.txt --state j.json", &err),
              0)
        << err;

    EXPECT_EQ(dir.read("c.bin").size(), 16384u);

    const auto lengths = lineLengths(dir.read("t.txt"));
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

    const std::string json = dir.read("j.json");
    const std::pair<const char*, const char*> fields[] = {
        {"screen", R"re("(text|graphics)")re"},
        {"ended", "(true|false)"},
        {"cursor", R"re(\[-?\d+, -?\d+\])re"},
        {"anchor", R"re(\[-?\d+, -?\d+\])re"},
        {"step", R"re(-?\d+)re"},
        {"foreground", R"re(-?\d+)re"},
        {"lettering", "[01]"},
        {"beeps", R"re(\d+)re"},
        {"pictureName", R"re("[^"]*")re"},
        {"helpPage", R"re(-?\d+)re"},
        {"pattern", R"re(\[\d+, \d+\])re"}};
    for (auto [name, value] : fields)
        EXPECT_TRUE(std::regex_search(json, std::regex(std::string("\"") + name + "\": " + value)))
            << name << " in " << json;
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
