/*
 * Turns the words of a dotsmith-convert command line into a ConvertRequest, or into a message
 * saying what is wrong with them. parseConvertArguments goes through the words once, setting
 * options and collecting file names, and only then, with both names known, checks the options
 * against each other and against the conversion. The direction comes from the two extensions
 * alone, through fileKindOf; no file is opened here. A request for help or the version returns at
 * once, before those last checks, so it carries no file names.
 */
#include "convert/ConvertArguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <set>

namespace ds {

const char* const kConvertUsage =
    "usage: dotsmith-convert [OPTIONS] INPUT OUTPUT\n"
    "       dotsmith-convert --help | --version\n";

// The ranges named here are written out by hand; the parser has its own copies (1-15, 0-255), so a
// change to either needs the other.
const char* const kConvertHelp =
    "\n"
    "Converts DOTSMITH files to and from PNG; the extensions say which way:\n"
    "  NAME.PIC -> NAME.png   a picture as a 1-bit PNG of the 640 x 200 page\n"
    "  NAME.PTN -> NAME.png   a pattern as a 1-bit PNG, pixel for pixel\n"
    "  NAME.FNT -> NAME.png   a sheet of all the glyphs of a lettering font,\n"
    "                         laid out as lettering lays out font K of DSMF-K.FNT\n"
    "  NAME.png -> NAME.PIC   any PNG scaled onto the page, kept in shape\n"
    "  NAME.png -> NAME.PTN   a PNG as a pattern, pixel for pixel\n"
    "\n"
    "Writing a PNG:\n"
    "  --colour C          lit pixels in colour C: 1-15 as in the program, or\n"
    "                      RRGGBB in hex (default 15, white); unlit are black\n"
    "  --aspect            square pixels: each page pixel a 5 x 12 block\n"
    "                      (without it the PNG says in its pHYs chunk that its\n"
    "                      pixels are 5 wide and 12 high)\n"
    "Reading or writing a picture:\n"
    "  --status-row keep|drop\n"
    "                      keep (default) or leave out pixel rows 192-199\n"
    "Reading a PNG:\n"
    "  --threshold N       lit where the brightness (0-255) is at least N;\n"
    "                      without it the PNG's darkest colour is unlit, its\n"
    "                      lightest lit, and the rest cut in the middle\n"
    "  --dither            error diffusion instead of a cut (shades as dots)\n"
    "  --invert            dark parts lit instead of light ones\n"
    "  --stretch           fill the page instead of keeping the shape (for a\n"
    "                      picture; a pattern is always pixel for pixel)\n"
    "Always:\n"
    "  --force             replace OUTPUT if it exists (never the INPUT)\n"
    "  --help              this text\n"
    "  --version           the version\n"
    "\n"
    "Exit status:\n"
    "  0  the output was written\n"
    "  1  the input cannot be read or used, or the output cannot be written\n"
    "     (or exists, without --force)\n"
    "  2  a wrong command line\n";

namespace {

std::string lower(std::string s) {
    // The parameter is unsigned char because std::tolower is undefined for negative values, which
    // a plain char can hold for bytes outside ASCII.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Accepts the text only if all of it is a number in the range: "12x", " 12", "+12" and an empty
// text fail, as does a number too big for int. The value may be written even on failure: "300"
// against 0-255 stores 300 and returns false.
bool parseInt(const std::string& text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end && value >= low && value <= high;
}

bool parseColour(std::string text, Rgb& colour) {
    int number = 0;
    // Palette numbers are tried first. "7" ends here, while "0" and "16" go on to the hex reading
    // and fail there for want of six digits.
    if (parseInt(text, 1, 15, number)) {
        colour = kAdapterPalette[static_cast<std::size_t>(number)];
        return true;
    }
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value, 16);
    // The length check refuses short forms such as "F80", and the end check a stray letter, as in
    // "12345G".
    if (text.size() != 6 || ec != std::errc() || p != end) return false;
    // Each conversion keeps the low eight bits: FF8000 gives 255, then 80 hex = 128 out of FF80,
    // then 0.
    colour = Rgb{std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
    return true;
}

const std::set<std::string> kPngWriting = {"--colour", "--color", "--aspect"};
const std::set<std::string> kPngReading = {"--threshold", "--dither", "--invert", "--stretch"};

// Options that do nothing for the conversion asked for are refused, so a
// mistyped command does not quietly do something else.
bool checkApplies(const ConvertRequest& r, const std::set<std::string>& given, std::string& problem) {
    const FileKind in = fileKindOf(r.input), out = fileKindOf(r.output);
    const bool pictureSide = in == FileKind::Picture || out == FileKind::Picture;
    // The set is sorted, so with several misplaced options the message names the first by
    // alphabet, not the first typed.
    for (const std::string& option : given) {
        // The first match decides. "--stretch" is also in kPngReading and must be tested before
        // it, or it would be accepted for a PNG turned into a pattern.
        const bool applies = kPngWriting.count(option) ? out == FileKind::Png
                           : option == "--stretch"     ? out == FileKind::Picture
                           : kPngReading.count(option) ? in == FileKind::Png
                           : option == "--status-row"  ? pictureSide
                                                       : true;
        if (!applies) {
            problem = option + " does not apply to converting " + r.input + " to " + r.output;
            return false;
        }
    }
    return true;
}

}  // namespace

// Case does not matter and only the last extension counts: "A.png.PIC" is a picture. A file called
// just ".png" has no extension and gives Other.
FileKind fileKindOf(const std::string& path) {
    const std::string ext = lower(std::filesystem::path(path).extension().string());
    if (ext == ".pic") return FileKind::Picture;
    if (ext == ".ptn") return FileKind::Pattern;
    if (ext == ".fnt") return FileKind::Font;
    if (ext == ".png") return FileKind::Png;
    return FileKind::Other;
}

std::optional<ConvertRequest> parseConvertArguments(const std::vector<std::string>& args,
                                                    std::string& problem) {
    ConvertRequest r;
    std::vector<std::string> names;
    std::set<std::string> given;
    bool optionsEnded = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" and an empty word count as file names, and after "--" every word does, which
        // lets a name begin with a dash.
        if (optionsEnded || a.empty() || a[0] != '-' || a == "-") {
            names.push_back(a);
            continue;
        }
        // Takes the next word whatever it looks like and moves i past it, so the loop does not
        // read it again as an option or a name. In "--threshold --dither" the second word is the
        // value, and is refused as not a number.
        auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                problem = a + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (a == "--") {
            optionsEnded = true;
        } else if (a == "--help" || a == "-h") {
            r.help = true;
            return r;
        } else if (a == "--version") {
            r.version = true;
            return r;
        } else if (a == "--force" || a == "-f") {
            r.force = true;
        } else if (a == "--aspect") {
            r.aspect = true;
        } else if (a == "--dither") {
            r.oneBit.method = OneBitMethod::Dither;
        } else if (a == "--invert") {
            r.oneBit.invert = true;
        } else if (a == "--stretch") {
            r.stretch = true;
        } else if (a == "--colour" || a == "--color") {
            if (!value(v)) return std::nullopt;
            if (!parseColour(v, r.colour)) {
                problem = "--colour takes 1-15 or RRGGBB in hex, not '" + v + "'";
                return std::nullopt;
            }
        } else if (a == "--status-row") {
            if (!value(v)) return std::nullopt;
            if (v != "keep" && v != "drop") {
                problem = "--status-row takes keep or drop, not '" + v + "'";
                return std::nullopt;
            }
            r.statusRow = v == "keep";
        } else if (a == "--threshold") {
            int n = 0;
            if (!value(v)) return std::nullopt;
            if (!parseInt(v, 0, 255, n)) {
                problem = "--threshold takes a number 0-255, not '" + v + "'";
                return std::nullopt;
            }
            r.oneBit.threshold = n;
        } else {
            problem = "unknown option " + a;
            return std::nullopt;
        }
        // Both spellings are recorded as one, so later messages say --colour. A repeated option is
        // recorded once, and its last value stands.
        given.insert(a == "--color" ? "--colour" : a);
    }
    if (names.size() != 2) {
        problem = names.size() < 2 ? "give an INPUT and an OUTPUT file" : "too many file names";
        return std::nullopt;
    }
    r.input = names[0];
    r.output = names[1];
    // Checked after the loop, so the order of the two options makes no difference.
    if (given.count("--threshold") && r.oneBit.method == OneBitMethod::Dither) {
        problem = "--threshold and --dither exclude each other";
        return std::nullopt;
    }
    const FileKind in = fileKindOf(r.input), out = fileKindOf(r.output);
    // A font is missing from the targets because it can only be turned into a PNG, not made from
    // one.
    const bool fromPng = in == FileKind::Png && (out == FileKind::Picture || out == FileKind::Pattern);
    const bool toPng = out == FileKind::Png && in != FileKind::Png && in != FileKind::Other;
    if (!fromPng && !toPng) {
        problem = "cannot convert " + r.input + " to " + r.output +
                  ": one must be a .png, the other a .PIC, .PTN or (to PNG only) .FNT";
        return std::nullopt;
    }
    // Comes last because its message speaks of a conversion that is possible in itself; an
    // impossible pair of files has been reported above.
    if (!checkApplies(r, given, problem)) return std::nullopt;
    return r;
}

}  // namespace ds
