/*
 * Turns the words of a command line into a ConvertRequest, or into one line saying what is wrong.
 * CLI11 only sorts the words into a Words struct; parseConvertArguments then checks the values,
 * takes the file kinds from the names or from --from, and refuses options that exclude each other,
 * conversions that do not exist and options without effect. The first problem found ends the work
 * with nullopt. No file is opened here, so a missing input is not noticed.
 */
#include "convert/ConvertArguments.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <filesystem>
#include <set>

#include <CLI/CLI.hpp>

namespace ds {

const char* const kConvertUsage =
    "usage: dotsmith-convert [OPTIONS] INPUT OUTPUT\n"
    "       dotsmith-convert --help | --version\n";

// The ranges and words promised here are enforced separately in parseConvertArguments and
// parseColour, so a change to one needs the same change in the other.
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
    "  --aspect            square pixels: each page pixel a 5 x 12 block, a\n"
    "                      page 3200 x 2400; use it for a PNG to share. Without\n"
    "                      it the PNG is pixel for pixel (a page 640 x 200) and\n"
    "                      only its pHYs chunk says that its pixels are 5 wide\n"
    "                      and 12 high, which browsers ignore: they show it\n"
    "                      squashed\n"
    "  --size N            square pixels, scaled to at most N across (a page\n"
    "                      at 4:3, 128 x 96 for 128), shades where lit and\n"
    "                      unlit pixels meet: a preview\n"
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
    "  --from KIND         read INPUT as a file of this kind, PIC, PTN, FNT or\n"
    "                      PNG, whatever its name\n"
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
    // Taking each character as unsigned char matters: std::tolower is undefined for negative
    // values other than EOF.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// The whole text must be the number: "12x", "+5" and the empty text all fail. A number out of
// range may already be stored in value when this returns false, so callers use it only after true.
bool parseInt(const std::string& text, int low, int high, int& value) {
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value);
    return ec == std::errc() && p == end && value >= low && value <= high;
}

bool parseColour(std::string text, Rgb& colour) {
    int number = 0;
    // The adapter colours are tried first: "7" is palette entry 7. "16" is out of their range and,
    // with two digits, no hex colour either.
    if (parseInt(text, 1, 15, number)) {
        colour = kAdapterPalette[static_cast<std::size_t>(number)];
        return true;
    }
    if (!text.empty() && text[0] == '#') text.erase(0, 1);
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, value, 16);
    if (text.size() != 6 || ec != std::errc() || p != end) return false;
    // The casts keep the low 8 bits of each shift: FF8000 gives 255, 128 and 0.
    colour = Rgb{std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value)};
    return true;
}

// Options stand here under their first long name, the form givenOptions reports, so --color is
// found as --colour.
const std::set<std::string> kPngWriting = {"--colour", "--aspect", "--size"};
const std::set<std::string> kPngReading = {"--threshold", "--dither", "--invert", "--stretch"};

// Options that do nothing for the conversion asked for are refused, so a
// mistyped command does not quietly do something else.
bool checkApplies(const ConvertRequest& r, const std::set<std::string>& given, std::string& problem) {
    const FileKind in = r.inputKind, out = r.outputKind;
    const bool pictureSide = in == FileKind::Picture || out == FileKind::Picture;
    // The set is sorted, so of several useless options the first by name is reported, not the
    // first typed.
    for (const std::string& option : given) {
        // --stretch is tested before the set that also holds it, because it needs a picture as
        // output and not just a PNG as input. Options named in no test, such as --force, pass.
        const bool applies = kPngWriting.count(option)   ? out == FileKind::Png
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

// Takes the bare kind in either case, "PNG" or "png"; with a dot, as in ".png", it is not
// recognised.
std::optional<FileKind> kindNamed(const std::string& name) {
    const std::string n = lower(name);
    if (n == "pic") return FileKind::Picture;
    if (n == "ptn") return FileKind::Pattern;
    if (n == "fnt") return FileKind::Font;
    if (n == "png") return FileKind::Png;
    return std::nullopt;
}

// The command line as CLI11 reads it: the options' words as given, checked
// and turned into a request afterwards, so every complaint is worded as
// before.
struct Words {
    std::vector<std::string> names;
    std::string colour, statusRow, threshold, size, from;
    bool version = false, force = false, aspect = false, dither = false, invert = false, stretch = false;
};

// CLI11 keeps references to the fields of w and fills them while parsing, so w must outlive the
// parse and stay in place.
void describe(CLI::App& app, Words& w) {
    app.set_help_flag("-h,--help");
    // As before, an option given twice takes its last value.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    // Options take over the defaults at the moment they are added, so the policy above has to be
    // set before these calls.
    app.add_flag("--version", w.version);
    app.add_flag("-f,--force", w.force);
    app.add_flag("--aspect", w.aspect);
    app.add_flag("--dither", w.dither);
    app.add_flag("--invert", w.invert);
    app.add_flag("--stretch", w.stretch);
    // The order of the two spellings matters: the first is the name under which the option is
    // looked up later.
    app.add_option("--colour,--color", w.colour);
    app.add_option("--status-row", w.statusRow);
    app.add_option("--threshold", w.threshold);
    app.add_option("--size", w.size);
    app.add_option("--from", w.from);
    // Takes however many bare words there are; that there must be exactly two is checked after
    // parsing.
    app.add_option("names", w.names);
}

// The one line that says what is wrong with the command line, from CLI11's
// own complaint.
std::string problemOf(const CLI::ParseError& e, const CLI::App& app) {
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&e)) {
        // CLI11's text starts with the option's name and a colon, so what stands before the colon
        // is kept: "--size needs a value". Without a colon the whole text is kept.
        const std::string what = e.what();
        return what.substr(0, what.find(':')) + " needs a value";
    }
    if (dynamic_cast<const CLI::ExtrasError*>(&e)) {
        // Bare words go to names, so what remains is taken for an unknown option; the first one is
        // named.
        const std::vector<std::string> extras = app.remaining();
        return "unknown option " + (extras.empty() ? std::string("?") : extras.front());
    }
    return e.what();
}

// Which options the line gave, by their first long name.
std::set<std::string> givenOptions(const CLI::App& app) {
    // Counting uses, instead of looking at the values, tells an option given with an empty value
    // from one not given at all.
    std::set<std::string> given;
    for (const CLI::Option* o : app.get_options())
        if (o->count() > 0 && !o->get_lnames().empty()) given.insert("--" + o->get_lnames().front());
    given.erase("--names");
    return given;
}

}  // namespace

FileKind fileKindOf(const std::string& path) {
    // The extension includes its dot and is compared in lower case, so "A.PIC" is a picture. A
    // file called just ".png" has no extension for std::filesystem and comes out as Other.
    const std::string ext = lower(std::filesystem::path(path).extension().string());
    if (ext == ".pic") return FileKind::Picture;
    if (ext == ".ptn") return FileKind::Pattern;
    if (ext == ".fnt") return FileKind::Font;
    if (ext == ".png") return FileKind::Png;
    return FileKind::Other;
}

std::optional<ConvertRequest> parseConvertArguments(const std::vector<std::string>& args, std::string& problem) {
    CLI::App app;
    Words w;
    describe(app, w);
    try {
        // CLI11 takes the words last first.
        std::vector<std::string> reversed(args.rbegin(), args.rend());
        app.parse(reversed);
    } catch (const CLI::CallForHelp&) {
        // Help counts as a parse error in CLI11, so this handler has to stand before the one for
        // ParseError.
        ConvertRequest r;
        r.help = true;
        return r;
    } catch (const CLI::ParseError& e) {
        problem = problemOf(e, app);
        return std::nullopt;
    }
    ConvertRequest r;
    // Answered before any value or file name is checked: "--version --size x" still gives the
    // version.
    if (w.version) {
        r.version = true;
        return r;
    }
    const std::set<std::string> given = givenOptions(app);
    r.force = w.force;
    r.aspect = w.aspect;
    r.stretch = w.stretch;
    r.oneBit.invert = w.invert;
    if (w.dither) r.oneBit.method = OneBitMethod::Dither;
    // Without --colour r.colour keeps its default, and parseColour leaves it alone when it fails.
    if (given.count("--colour") && !parseColour(w.colour, r.colour)) {
        problem = "--colour takes 1-15 or RRGGBB in hex, not '" + w.colour + "'";
        return std::nullopt;
    }
    if (given.count("--status-row")) {
        if (w.statusRow != "keep" && w.statusRow != "drop") {
            problem = "--status-row takes keep or drop, not '" + w.statusRow + "'";
            return std::nullopt;
        }
        r.statusRow = w.statusRow == "keep";
    }
    if (given.count("--threshold")) {
        int n = 0;
        if (!parseInt(w.threshold, 0, 255, n)) {
            problem = "--threshold takes a number 0-255, not '" + w.threshold + "'";
            return std::nullopt;
        }
        r.oneBit.threshold = n;
    }
    if (given.count("--size")) {
        // Parsed into a local first, so that a rejected number never reaches the request.
        int n = 0;
        if (!parseInt(w.size, 1, kMaxThumbnailWidth, n)) {
            problem = "--size takes a number 1-" + std::to_string(kMaxThumbnailWidth) + ", not '" + w.size + "'";
            return std::nullopt;
        }
        r.size = n;
    }
    // Comes after the option values, so a bad value is reported before a missing file name.
    if (w.names.size() != 2) {
        problem = w.names.size() < 2 ? "give an INPUT and an OUTPUT file" : "too many file names";
        return std::nullopt;
    }
    r.input = w.names[0];
    r.output = w.names[1];
    r.inputKind = fileKindOf(r.input);
    // Overrides the kind taken from the name, which lets an input with a strange extension or none
    // be converted.
    if (given.count("--from")) {
        const auto kind = kindNamed(w.from);
        if (!kind) {
            problem = "--from takes PIC, PTN, FNT or PNG, not '" + w.from + "'";
            return std::nullopt;
        }
        r.inputKind = *kind;
    }
    // --dither is read from the method set above, --threshold from the given options, so even a
    // threshold equal to the default would clash.
    if (given.count("--threshold") && r.oneBit.method == OneBitMethod::Dither) {
        problem = "--threshold and --dither exclude each other";
        return std::nullopt;
    }
    if (r.aspect && r.size) {
        problem = "--aspect and --size exclude each other";
        return std::nullopt;
    }
    // A preview is a PNG whatever the name it is given (a thumbnailer's
    // scratch file may have none).
    r.outputKind = r.size ? FileKind::Png : fileKindOf(r.output);
    const FileKind in = r.inputKind, out = r.outputKind;
    // PNG goes to PIC or PTN, while PIC, PTN and FNT go to PNG; PNG to PNG and anything to FNT are
    // refused. With --size the output counts as PNG, so "a.pic scratch" passes, but a PNG input is
    // refused even when the output is named .PIC.
    const bool fromPng = in == FileKind::Png && (out == FileKind::Picture || out == FileKind::Pattern);
    const bool toPng = out == FileKind::Png && in != FileKind::Png && in != FileKind::Other;
    if (!fromPng && !toPng) {
        problem = "cannot convert " + r.input + " to " + r.output +
                  ": one must be a .png, the other a .PIC, .PTN or (to PNG only) .FNT";
        return std::nullopt;
    }
    // Comes last because it needs both kinds settled. With the conversion known to be possible, a
    // picture as output also means a PNG as input, which the test for --stretch relies on.
    if (!checkApplies(r, given, problem)) return std::nullopt;
    return r;
}

}  // namespace ds
