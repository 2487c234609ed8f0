/*
 * Runs the replay program on small key scripts and checks its exit status, its error text and the
 * files it leaves. A test makes a ReplayDir, writes a script into it, calls run() with a command
 * line, then reads the outputs back by name. Status 0 means the run was done, 2 that the command
 * line or the script was refused, and 1 that an output could not be written. The helpers ahead of
 * the tests measure the text output and pick single values out of the state JSON, so that their
 * shape can be checked without a JSON parser.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "host/Cp437.h"
#include "support/PngFile.h"
#include "support/ReplayRun.h"

namespace ds {
namespace {

using testing::ReplayDir;

// Counts characters, not bytes, since a character outside ASCII takes several bytes in UTF-8. The
// list starts with one open line, so text that ends in a line feed gives a last length of 0:
// "ab\nc\n" gives 2, 1, 0. Text that does not decode gives an empty list, which no caller can take
// for a real screen.
std::vector<std::size_t> lineLengths(const std::string& utf8) {
    std::vector<std::size_t> lengths{0};
    // There is no step here because decodeUtf8 moves pos past the character it read.
    for (std::size_t pos = 0; pos < utf8.size();) {
        const auto cp = decodeUtf8(utf8, pos);
        if (!cp) return {};
        if (*cp == U'\n')
            lengths.push_back(0);
        else
            ++lengths.back();
    }
    return lengths;
}

// The raw text of a top-level field of a flat JSON object: from after
// `"name": ` to the comma or brace that ends it outside brackets and strings.
std::optional<std::string> jsonValue(const std::string& json, const std::string& name) {
    // The quotes and the colon are part of the search, so a name that is only the tail of a longer
    // one does not match.
    const std::string key = "\"" + name + "\": ";
    const std::size_t start = json.find(key);
    if (start == std::string::npos) return std::nullopt;
    std::size_t end = start + key.size();
    int depth = 0;
    bool inString = false;
    for (; end < json.size(); ++end) {
        const char c = json[end];
        if (inString) {
            // The character after a backslash is skipped, so an escaped quote does not end the
            // string.
            if (c == '\\')
                ++end;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[') {
            // Inside brackets a comma belongs to the value: for "cursor": [5, 0], the scan passes
            // the comma after 5 at depth 1 and stops at the one after the bracket, giving [5, 0].
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (depth == 0 && (c == ',' || c == '}' || c == '\n')) {
            break;
        }
    }
    return json.substr(start + key.size(), end - start - key.size());
}

bool isCount(const std::string& v) { return !v.empty() && v.find_first_not_of("0123456789") == std::string::npos; }
// An empty value is refused as well: v[0] is then the terminating null, and isCount turns the
// empty string down. A lone minus sign fails the same way, with nothing left after it.
bool isInteger(const std::string& v) { return isCount(v[0] == '-' ? v.substr(1) : v); }
// The first quote after the opening one must be the last character, so a value with an escaped
// quote inside does not pass. The size check keeps a single quote from counting as both ends.
bool isString(const std::string& v) {
    return v.size() >= 2 && v.front() == '"' && v.back() == '"' && v.find('"', 1) == v.size() - 1;
}
// [x, y] with two integers.
bool isPair(const std::string& v) {
    // For [12, 5] the comma is at 3, so the parts are the 2 characters from 1, "12", and the 7 - 3
    // - 3 = 1 character from 5, "5". A third number would stay in the second part and fail
    // isInteger.
    const std::size_t comma = v.find(", ");
    return v.size() > 2 && v.front() == '[' && v.back() == ']' && comma != std::string::npos &&
           isInteger(v.substr(1, comma - 1)) && isInteger(v.substr(comma + 2, v.size() - comma - 3));
}

// The script holds only a comment, so the outputs must be complete even when no key is pressed.
TEST(ReplayOutputs, WritesEveryOutputAskedFor) {
    ReplayDir dir;
    dir.write("keys.txt", "; nothing to press\n");
    std::string err;
    ASSERT_EQ(dir.run("--keys keys.txt --canvas c.bin --screen s.png --text t.txt --state j.json "
                      "--screen-4x3 s43.png --movie m.gif",
                      &err),
              0)
        << err;

    EXPECT_EQ(dir.text("c.bin").size(), 16384u);

    const auto lengths = lineLengths(dir.text("t.txt"));
    // Must hold before the loop below indexes lengths; it also catches text that did not decode.
    ASSERT_EQ(lengths.size(), 26u) << "25 lines, each ending in a line feed";
    for (int i = 0; i < 25; ++i) EXPECT_EQ(lengths[i], 80u) << "line " << i + 1;
    EXPECT_EQ(lengths[25], 0u);

    const testing::PngFile png = testing::readPngFile(dir.path("s.png"));
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, 640u);
    EXPECT_EQ(png.height, 200u);
    EXPECT_EQ(png.colourType, PNG_COLOR_TYPE_RGB);
    // Pixels 5 wide to 12 high: 12 per unit across, 5 down.
    EXPECT_EQ(png.physX * 5, png.physY * 12);
    // Without a unit the two numbers state only a ratio: 640 / 12 by 200 / 5 is about 53.3 by 40,
    // which is 4:3.
    EXPECT_EQ(png.physUnit, PNG_RESOLUTION_UNKNOWN);
    ASSERT_EQ(png.texts.count("Border"), 1u);
    EXPECT_FALSE(png.texts.at("Border").empty());
    const testing::PngFile shown = testing::readPngFile(dir.path("s43.png"));
    // Whole blocks of 5 x 12 for a screen pixel: 640 * 5 and 200 * 12.
    EXPECT_EQ(shown.width, 3200u);
    EXPECT_EQ(shown.height, 2400u);
    EXPECT_EQ(dir.text("m.gif").substr(0, 6), "GIF89a");

    const std::string json = dir.text("j.json");
    // Only the shape of a value is checked here, not what it says. A pattern is held to more than
    // the other pairs: neither of its numbers may be negative.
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
    // An empty script is a valid one: the run succeeds and still reports its state.
    EXPECT_EQ(dir.run("--keys - --state j.json < /dev/null", &err), 0) << err;
    EXPECT_TRUE(dir.exists("j.json"));
    dir.write("bad.txt", "Nonsense\n");
    EXPECT_EQ(dir.run("--keys - --state k.json < bad.txt", &err), 2);
    EXPECT_NE(err.find("line 1"), std::string::npos) << err;
}

TEST(ReplayOutputs, CommandLineMistakesAreRefused) {
    ReplayDir dir;
    dir.write("keys.txt", "");
    const char* bad[] = {"",
                         "--canvas c.bin",
                         "--keys",
                         "--keys keys.txt --bogus",
                         "--keys missing.txt",
                         "--keys keys.txt --drive no/such/dir"};
    for (const char* args : bad) EXPECT_EQ(dir.run(args), 2) << args;
    std::string err;
    for (const std::string output : {"--canvas", "--screen", "--screen-4x3", "--movie", "--text", "--state"}) {
        // The second output must be of another kind, or the later option would replace the failing
        // one.
        const std::string other = output == "--canvas" ? "--text" : "--canvas";
        // Left from the pass before, the file would satisfy the check below even if this run wrote
        // nothing.
        std::filesystem::remove(dir.path("good"));
        EXPECT_EQ(dir.run("--keys keys.txt " + output + " no/such/dir/out " + other + " good", &err), 1) << output;
        EXPECT_EQ(err, "dotsmith-replay: cannot write 'no/such/dir/out'\n") << output;
        EXPECT_TRUE(dir.exists("good")) << output << ": the other outputs are still written";
    }
}

// What is no regular file cannot be replaced: a pipe or a device is written
// directly, and stays what it was.
TEST(ReplayOutputs, APipeOrADeviceIsWrittenDirectly) {
    ReplayDir dir;
    dir.write("keys.txt", "");
    std::string err;
    ASSERT_EQ(dir.run("--keys keys.txt --state /dev/stdout --movie /dev/null | cat > piped.json", &err), 0) << err;
    // The 12 characters are the brace, the line feed, two spaces and the quoted word of 8.
    EXPECT_EQ(dir.text("piped.json").substr(0, 12), "{\n  \"screen\"");
    // A replay that renamed a finished file over its target would have left a regular file here.
    EXPECT_TRUE(std::filesystem::is_character_file("/dev/null"));
}

// Each mistake is named in the first line, the usage follows; an option
// given twice takes its last value.
TEST(ReplayOutputs, CommandLineMistakesAreNamed) {
    ReplayDir dir;
    dir.write("keys.txt", "");
    const struct Case {
        const char* args;
        const char* says;
    } cases[] = {
        {"--keys keys.txt --bogus", "unknown option '--bogus'"},
        {"--keys keys.txt stray", "unknown option 'stray'"},
        {"--keys keys.txt -x", "unknown option '-x'"},
        {"--keys", "--keys needs a value"},
        {"--keys keys.txt --state", "--state needs a value"},
        {"--keys keys.txt --movie ''", "--movie needs a value"},
        {"--drive .", "--keys FILE is required"},
    };
    // The quotes in the --movie case are taken off by the shell, so the program gets an empty
    // argument and must treat it like a missing one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args);
        std::string err;
        EXPECT_EQ(dir.run(c.args, &err), 2);
        EXPECT_EQ(err.substr(0, err.find('\n')), std::string("dotsmith-replay: ") + c.says);
        // Both searches must land on the same line feed, the first, so the usage starts on the
        // second line with nothing between.
        EXPECT_EQ(err.find("\nusage: dotsmith-replay --keys FILE"), err.find('\n'));
    }
    std::string err;
    // The missing script is overridden before it is opened, or the status would be 2. The run also
    // covers the form with an equals sign, and a.json must not appear in the directory.
    EXPECT_EQ(dir.run("--keys missing.txt --state a.json --keys=keys.txt --state b.json", &err), 0) << err;
    EXPECT_EQ(dir.entries(), (std::vector<std::string>{"b.json", "keys.txt", "stderr.txt"}));
}

}  // namespace
}  // namespace ds
