/*
 * Turns the command line into option values and a request to run, show a text or refuse. Each
 * option is bound to a field of the caller's struct, or to a local string whose check parses the
 * text and stores the result in that struct. The help and version flags are looked at after
 * parsing, even when it failed. Nothing is printed here: the caller writes the texts and picks the
 * exit status.
 */
#include "app/DesktopArguments.h"

#include <CLI/CLI.hpp>

#include <cstdio>

namespace ds {

const char* const kDesktopUsage =
    "usage: dotsmith [--drive DIR] [--integer-scale] [--fullscreen] [--window WIDTHxHEIGHT]\n"
    "                [--bell auto|both|none] [--video auto|gpu|cpu] [--record FILE]\n"
    "                [--play FILE [--speed N]] [--dump-original] [--no-extras]\n"
    "                [PATH/NAME.PIC]\n"
    "       dotsmith --help | --version\n";

// Printed straight after the usage, so the leading newline leaves a blank line between them. The
// default and highest speeds quoted here repeat constants in the code and must change with them.
const char* const kDesktopHelp =
    "\n"
    "A keyboard-driven drawing program for one 640 x 200 page of one-bit pixels,\n"
    "in a window at the 4:3 shape of an old colour monitor. Alt-H in the program\n"
    "shows its help pages.\n"
    "\n"
    "  PATH/NAME.PIC         open this picture: its folder is the drive (unless\n"
    "                        --drive holds it), and the start-up questions are\n"
    "                        answered for it\n"
    "  --drive DIR           the drive directory (default: ~/DOTSMITH, made the\n"
    "                        first time)\n"
    "  --integer-scale       scale by whole numbers only: every pixel the same size\n"
    "  --fullscreen          start in full screen\n"
    "  --window WIDTHxHEIGHT the window's size at the start\n"
    "  --bell auto|both|none when the border flashes for a beep: when it is not\n"
    "                        heard (auto, the default), always, or never (and the\n"
    "                        sound starts off)\n"
    "  --video auto|gpu|cpu  how the window is drawn: by an SDL renderer (gpu), or\n"
    "                        by the program into the window, only what changed\n"
    "                        sent (cpu); auto, the default: the renderer where a\n"
    "                        graphics processor draws for it\n"
    "  --record FILE         write every key the program receives into FILE, as a\n"
    "                        key script of dotsmith-replay\n"
    "  --play FILE           give the program the keys of the key script FILE\n"
    "                        first, then hand the keyboard to you\n"
    "  --speed N             play N keys a second (default 10, at most 1000)\n"
    "  --dump-original       Print Screen also keeps the 640 x 200 original beside\n"
    "                        the 4:3 picture it saves\n"
    "  --no-extras           the literal program: no Ctrl-Z and Ctrl-Y, no page\n"
    "                        kept at the end, no DEFAULT.PIC on a new drive\n"
    "  --help                this text\n"
    "  --version             the version\n"
    "\n"
    "Exit status:\n"
    "  0  the program ended normally\n"
    "  1  no display, or the window, the drive directory (HOME not set or not\n"
    "     writable) or the recording could not be made\n"
    "  2  a wrong command line, a picture name that is no DOS picture name, a\n"
    "     --drive directory that does not exist, or a key script to play that\n"
    "     cannot be read\n"
    "  3  the recording could not be written to its end (a full disk): it holds\n"
    "     the keys up to there\n";

namespace {

constexpr double kHighestSpeed = 1000;

// A CLI11 check returns its error text, so an empty result means the value passes. Empty file
// names are refused because the caller takes an empty one as not given.
std::string notEmpty(const std::string& value) { return value.empty() ? "empty" : ""; }

}  // namespace

DesktopRequest parseDesktopArguments(int argc, char** argv, DesktopArguments& a) {
    CLI::App app;
    // Removes CLI11's built-in help flag, so that --help can be an ordinary flag with the
    // program's own text.
    app.set_help_flag();
    // Options copy these defaults when they are added, so this has to come first. An option given
    // twice then takes its last value instead of being an error.
    app.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
    bool help = false, version = false;
    std::string window, bell, video;
    app.add_flag("--help", help);
    app.add_flag("--version", version);
    app.add_option("--drive", a.window.drive);
    app.add_flag("--integer-scale", a.window.integerScaling);
    app.add_flag("--fullscreen", a.window.fullscreen);
    app.add_flag("--dump-original", a.window.dumpOriginal);
    app.add_flag("--no-extras", a.noExtras);
    app.add_option("--window", window)->check([&a](const std::string& text) {
        // Needs two conversions and two positive numbers: 640x480 passes, 640 alone converts only
        // one, and 0x480 has no width. The numbers go straight into `a`, even when the text is
        // then refused.
        const bool ok = std::sscanf(text.c_str(), "%dx%d", &a.window.windowWidth, &a.window.windowHeight) == 2 &&
                        a.window.windowWidth > 0 && a.window.windowHeight > 0;
        return ok ? std::string() : "not WIDTHxHEIGHT";
    });
    app.add_option("--bell", bell)->check([&a](const std::string& text) {
        const auto mode = bellModeNamed(text);
        if (mode) a.window.bell = *mode;
        return mode ? std::string() : "not auto, both or none";
    });
    app.add_option("--video", video)->check([&a](const std::string& text) {
        const auto path = videoPathNamed(text);
        if (path) a.window.video = *path;
        return path ? std::string() : "not auto, gpu or cpu";
    });
    app.add_option("--record", a.record)->check(notEmpty);
    CLI::Option* play = app.add_option("--play", a.play)->check(notEmpty);
    app.add_option("--speed", a.speed)
        ->check([](const std::string& text) {
            char* end = nullptr;
            // strtod must use some of the text and stop at its end, so "fast" and "10x" are
            // refused. Zero is kept out because a speed of 0 stands for not given.
            const double speed = std::strtod(text.c_str(), &end);
            return end != text.c_str() && *end == '\0' && speed > 0 && speed <= kHighestSpeed ? "" : "out of range";
        })
        ->needs(play);
    app.add_option("picture", a.picture);
    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError&) {
        // The flags may already be stored when the error comes: --help --speed 5 fails for want of
        // --play, but only after the help flag was set, so the answer is Help.
        return help ? DesktopRequest::Help : version ? DesktopRequest::Version : DesktopRequest::Wrong;
    }
    if (help) return DesktopRequest::Help;
    if (version) return DesktopRequest::Version;
    return DesktopRequest::Run;
}

}  // namespace ds
