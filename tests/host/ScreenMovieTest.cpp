// The replay's movie: an animated GIF with a frame wherever the screen the
// program presented changed, each frame only the regions that changed, at
// the screen's 4:3 shape.
#include "host/headless/ScreenMovie.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>

#include "host/KeyScript.h"
#include "host/headless/ReplaySession.h"
#include "raster/ScreenRender.h"
#include "support/FileTestDrive.h"
#include "support/PngFile.h"
#include "support/ReplayRun.h"
#include "support/StartupKeys.h"

namespace ds::testing {
namespace {

using Screen = std::vector<std::uint8_t>;  // colour numbers, 640 x 200

Screen rendered(const DisplayState& display) {
    Screen s(kScreenPixels);
    RenderOptions options;
    options.textCursor = true;
    renderScreenIndices(display, options, std::span<std::uint8_t, kScreenPixels>(s));
    return s;
}

struct DecodedGif {
    int width = 0, height = 0;
    bool loops = false;
    std::vector<Screen> composites;  // the 640 x 200 screen after each image
    std::vector<int> delaysCs;
    std::vector<long> pixels;  // the size of each image
    bool crisp = true;         // every screen pixel's block of one colour
};

// Replays the images onto a canvas as a viewer does, and reads the canvas
// back at one pixel per screen pixel, where the movie's scale puts it: the
// composites are kept, or handed one by one to `each`.
DecodedGif decode(const std::vector<std::uint8_t>& bytes, bool checkCrisp = true,
                  const std::function<void(const Screen&)>& each = {}) {
    struct Reader {
        const std::vector<std::uint8_t>* bytes;
        std::size_t at = 0;
    } reader{&bytes};
    const InputFunc read = [](GifFileType* gif, GifByteType* out, int n) {
        auto* r = static_cast<Reader*>(gif->UserData);
        const int take = static_cast<int>(std::min<std::size_t>(n, r->bytes->size() - r->at));
        std::copy_n(r->bytes->data() + r->at, take, out);
        r->at += take;
        return take;
    };
    DecodedGif result;
    int error = 0;
    GifFileType* gif = DGifOpen(&reader, read, &error);
    if (!gif) return result;
    if (DGifSlurp(gif) != GIF_OK) {
        DGifCloseFile(gif, &error);
        return result;
    }
    result.width = gif->SWidth;
    result.height = gif->SHeight;
    const ScreenScale scale(ScreenRect{0, 0, gif->SWidth, gif->SHeight});
    std::vector<std::uint8_t> canvas(static_cast<std::size_t>(gif->SWidth) * gif->SHeight, 0);
    for (int i = 0; i < gif->ImageCount; ++i) {
        const SavedImage& image = gif->SavedImages[i];
        for (int e = 0; e < image.ExtensionBlockCount; ++e) {
            const ExtensionBlock& block = image.ExtensionBlocks[e];
            if (block.Function == APPLICATION_EXT_FUNC_CODE && block.ByteCount == 11 &&
                std::equal(block.Bytes, block.Bytes + 11, "NETSCAPE2.0"))
                result.loops = true;
        }
        GraphicsControlBlock control{};
        DGifSavedExtensionToGCB(gif, i, &control);
        result.delaysCs.push_back(control.DelayTime);
        const GifImageDesc& d = image.ImageDesc;
        result.pixels.push_back(static_cast<long>(d.Width) * d.Height);
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const std::uint8_t c = image.RasterBits[y * d.Width + x];
                if (c != control.TransparentColor) canvas[(d.Top + y) * gif->SWidth + d.Left + x] = c;
            }
        Screen screen(kScreenPixels);
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) {
                const std::uint8_t c = canvas[scale.top(y) * gif->SWidth + scale.left(x)];
                screen[y * kPageWidth + x] = c;
                if (!checkCrisp) continue;
                for (int by = scale.top(y); by < scale.top(y + 1); ++by)
                    for (int bx = scale.left(x); bx < scale.left(x + 1); ++bx)
                        result.crisp = result.crisp && canvas[by * gif->SWidth + bx] == c;
            }
        if (each)
            each(screen);
        else
            result.composites.push_back(std::move(screen));
    }
    DGifCloseFile(gif, &error);
    return result;
}

struct MovieRun {
    // Each screen presented that differs from the one before it, with when it
    // came on the movie's clock; the screen at the end counts as presented.
    std::vector<Screen> screens;
    std::vector<double> since;
    long presents = 0;
    double endMs = 0;
    std::vector<std::uint8_t> gif;

    void presented(Screen s, double ms) {
        ++presents;
        if (!screens.empty() && s == screens.back()) return;
        screens.push_back(std::move(s));
        since.push_back(ms);
    }
};

// The run on an empty drive, or with the help pages and fonts on it.
MovieRun runMovie(const std::string& script, MovieSize size = MovieSize::Shown, bool withData = false) {
    auto session = std::make_unique<ReplaySession>(parseKeyScript(script));
    MovieRun run;
    ScreenMovie movie(
        [&](const std::uint8_t* data, std::size_t n) {
            run.gif.insert(run.gif.end(), data, data + n);
            return true;
        },
        size);
    auto clock = [&] { return ScreenMovie::clockMs(session->host.nowMs(), session->host.keysTaken()); };
    session->host.watchPresents([&](const DisplayState& display) {
        run.presented(rendered(display), clock());
        movie.look(display, clock());
    });
    TempDrive drive;
    for (int n = 1; withData && n <= 10; ++n) drive.copyDataFile("DSM-" + std::to_string(n) + ".HLP");
    for (int n = 1; withData && n <= 8; ++n) drive.copyDataFile("DSMF-" + std::to_string(n) + ".FNT");
    ReplayOptions options;
    options.drive = drive.dir().string();
    session->run(options);
    run.presented(rendered(session->machine.display), clock());
    run.endMs = clock();
    if (!movie.finish(session->machine.display, clock())) run.gif.clear();
    return run;
}

std::string sourceFile(const std::string& name) {
    std::ifstream in(std::filesystem::path(DOTSMITH_DATA_DIR) / ".." / name);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The images of each frame, found as the first image after the frame before
// at which the movie shows the frame's screen; empty when some frame is not
// there.
struct Frame {
    std::size_t first, last;  // images
};

std::vector<Frame> framesOf(const DecodedGif& gif, const std::vector<Screen>& screens) {
    std::vector<Frame> frames;
    std::size_t next = 0;
    for (const Screen& s : screens) {
        std::size_t i = next;
        while (i < gif.composites.size() && gif.composites[i] != s) ++i;
        if (i == gif.composites.size()) return {};
        frames.push_back({next, i});
        next = i + 1;
    }
    return frames;
}

TEST(ScreenMovie, AFrameForEachChangeOfTheScreenLastingAsLongAsTheScreenStood) {
    // Ctrl-A changes nothing in the main loop: it adds time but no frame. A
    // line's colour question is put only after the beep before it has
    // sounded, which the program waits for: a frame of its own.
    const MovieRun run = runMovie(std::string(kStartupKeys) + "Right*3 Ctrl-A Ctrl-A F7 \"+\" Esc Down*2 F10 \"1\"");
    ASSERT_FALSE(run.gif.empty());
    const DecodedGif gif = decode(run.gif);
    EXPECT_EQ(gif.width, 1280);
    EXPECT_EQ(gif.height, 960);
    EXPECT_TRUE(gif.loops);
    EXPECT_TRUE(gif.crisp);

    ASSERT_LT(static_cast<long>(run.screens.size()), run.presents) << "some present left the screen as it was";
    const std::vector<Frame> frames = framesOf(gif, run.screens);
    ASSERT_EQ(frames.size(), run.screens.size()) << "a screen the program presented is not in the movie";
    EXPECT_EQ(frames.back().last + 1, gif.composites.size());
    std::vector<double> since = run.since;
    since.push_back(run.endMs + ScreenMovie::kLastFrameCs * 10);
    for (std::size_t f = 0; f < frames.size(); ++f) {
        int lasts = 0;
        for (std::size_t i = frames[f].first; i <= frames[f].last; ++i) lasts += gif.delaysCs[i];
        EXPECT_EQ(lasts, std::lround(since[f + 1] / 10) - std::lround(since[f] / 10)) << "frame " << f;
    }
}

// Every screen the documented scripts present is in their movies, in order:
// no change of the screen is missed, whatever drew it (a tool, a help page,
// the lettering of a font sheet, the start-up dialog, the exit question).
TEST(ScreenMovie, TheDocumentedScriptsShowEveryScreenTheyPresented) {
    for (const char* name : {"drawing", "tools-page", "main-screen", "exit-question", "help-page-1", "startup-dialog",
                             "title-screen", "font-1"}) {
        SCOPED_TRACE(name);
        const MovieRun run = runMovie(sourceFile("docs/" + std::string(name) + ".keys"), MovieSize::Shown, true);
        const std::vector<Screen>& screens = run.screens;
        std::size_t found = 0;
        bool lastIsAFrame = false;
        decode(run.gif, false, [&](const Screen& composite) {
            lastIsAFrame = found < screens.size() && composite == screens[found];
            found += lastIsAFrame;
        });
        EXPECT_EQ(found, screens.size());
        EXPECT_TRUE(lastIsAFrame);
    }
}

// A cursor step is two small images, the dot and the coordinates, however
// far apart they are; the first frame is the whole screen.
TEST(ScreenMovie, ACursorStepIsTheDotAndTheCoordinatesOnly) {
    const MovieRun run = runMovie(std::string(kStartupKeys) + "Down*50 Right*5");
    const DecodedGif gif = decode(run.gif, false);
    ASSERT_GE(gif.pixels.size(), 3u);
    EXPECT_EQ(gif.pixels.front(), 1280L * 960);
    const auto coordinates = gif.pixels.end() - 1, dot = coordinates - 1;  // the last step
    EXPECT_LE(*dot + *coordinates, 1000) << "a step costs a few hundred pixels, not a band of rows";
    EXPECT_LE(*dot, 2 * 2 * 5) << "two screen pixels";
    EXPECT_TRUE(gif.composites[gif.composites.size() - 3] == run.screens[run.screens.size() - 2])
        << "the step before is a frame of its own";
}

TEST(ScreenMovie, TheExactBlocksAreTheSameMovieAt3200By2400) {
    const std::string script = std::string(kStartupKeys) + "Right*3 F10 \"1\" Down*2";
    const DecodedGif shown = decode(runMovie(script).gif, false);
    const DecodedGif blocks = decode(runMovie(script, MovieSize::Blocks).gif);
    EXPECT_EQ(blocks.width, 3200);
    EXPECT_EQ(blocks.height, 2400);
    EXPECT_TRUE(blocks.crisp);
    EXPECT_EQ(blocks.composites, shown.composites);
    EXPECT_EQ(blocks.delaysCs, shown.delaysCs);
}

// 1280 x 960 in rows of 4 and 5: each row of the screen where 4:3 puts it.
TEST(ScreenMovie, EveryRowOfTheScreenKeepsItsPlace) {
    const ScreenScale scale(ScreenRect{0, 0, 1280, 960});
    for (int y = 0; y <= kPageHeight; ++y) {
        EXPECT_EQ(scale.top(y), (y * 24 + 2) / 5) << y;  // y * 4.8, to the nearest
        if (y == kPageHeight) continue;
        const int rows = scale.top(y + 1) - scale.top(y);
        EXPECT_TRUE(rows == 4 || rows == 5) << y;
    }
    for (int x = 0; x <= kPageWidth; ++x) EXPECT_EQ(scale.left(x), 2 * x);
}

// The headless host that also renders the screen at each message pause,
// independently of the movie.
class PauseScreens final : public Host {
public:
    explicit PauseScreens(std::vector<KeyEvent> keys) : inner(std::move(keys)) {}
    std::optional<KeyEvent> pollKey() override { return inner.pollKey(); }
    KeyEvent waitKey() override { return inner.waitKey(); }
    void present(const DisplayState& d) override { last_ = &d; }
    void startTone(int hz, int ms) override { inner.startTone(hz, ms); }
    double nowMs() override { return inner.nowMs(); }
    void sleepUntilMs(double t) override {
        if (last_ && t - inner.nowMs() >= 1000) shots.push_back(rendered(*last_));
        inner.sleepUntilMs(t);
    }
    HeadlessHost inner;
    std::vector<Screen> shots;

private:
    const DisplayState* last_ = nullptr;
};

std::vector<std::uint8_t> fileBytes(const std::filesystem::path& p) {
    const std::string s = readFile(p);
    return {s.begin(), s.end()};
}

// The screen shown while a message pauses the program ("BLOCK HAS BEEN
// SET!!", "BAD FILE NAME!!") is in the movie dotsmith-replay writes, and its
// last frame is what --screen shows.
TEST(ScreenMovie, TheMessagesOfPausesAreInTheMovie) {
    const std::string scripts[] = {
        sourceFile("docs/tools-page.keys"),
        std::string(kStartupKeys) + "Ctrl-F4 \"/\" \"ABCDEFGHI/\" \"P/\" Right",
    };
    for (const std::string& script : scripts) {
        SCOPED_TRACE(script);
        ReplayDir dir;
        dir.write("k.keys", script);
        std::filesystem::create_directory(dir.path("d"));
        std::string err;
        ASSERT_EQ(dir.run("--keys k.keys --drive d --movie m.gif --screen s.png", &err), 0) << err;
        const DecodedGif gif = decode(fileBytes(dir.path("m.gif")), false);
        ASSERT_FALSE(gif.composites.empty());

        TempDrive drive;
        PauseScreens host(parseKeyScript(script));
        Machine machine(host);
        Editor editor(machine);
        machine.fileSystem.setDriveDirectory(drive.dir());
        try {
            runProgram(editor, ProgramOptions{});
        } catch (const NoMoreKeys&) {
        }
        ASSERT_FALSE(host.shots.empty()) << "no message paused the program";
        for (std::size_t p = 0; p < host.shots.size(); ++p)
            EXPECT_TRUE(std::find(gif.composites.begin(), gif.composites.end(), host.shots[p]) != gif.composites.end())
                << "pause " << p << " is not in the movie";

        const PngFile png = readPngFile(dir.path("s.png"));
        ASSERT_TRUE(png.ok);
        int wrong = 0;
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) {
                const Rgb c = kAdapterPalette[gif.composites.back()[y * kPageWidth + x]];
                wrong += png.pixel(x, y) != (std::uint32_t{c.r} << 16 | c.g << 8 | c.b);
            }
        EXPECT_EQ(wrong, 0) << "the movie ends on another screen than --screen shows";
    }
}

// ImageMagick, under the resource limits of its default policy, reads every
// image of a long movie, each on the movie's 1280 x 960 canvas.
TEST(ScreenMovie, ImageMagickReadsEveryImageOfALongMovie) {
    if (std::system("identify -version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no ImageMagick here";
    ReplayDir dir;
    dir.write("k.keys", sourceFile("docs/tools-page.keys") + "Right*100 Down*100 F1 Esc\n");
    std::filesystem::create_directory(dir.path("d"));
    std::string err;
    ASSERT_EQ(dir.run("--keys k.keys --drive d --movie m.gif", &err), 0) << err;
    const DecodedGif gif = decode(fileBytes(dir.path("m.gif")), false);
    ASSERT_GE(gif.composites.size(), 300u);
    const std::string cmd = "cd '" + dir.dir().string() +
                            "' && env -u MAGICK_CONFIGURE_PATH -u MAGICK_MEMORY_LIMIT -u MAGICK_DISK_LIMIT "
                            "identify -format '%W %H\\n' m.gif > list.txt 2> identify-err.txt";
    EXPECT_EQ(std::system(cmd.c_str()), 0) << dir.text("identify-err.txt");
    EXPECT_EQ(dir.text("identify-err.txt"), "");
    std::istringstream list(dir.text("list.txt"));
    std::size_t images = 0;
    for (std::string line; std::getline(list, line); ++images) EXPECT_EQ(line, "1280 960") << "image " << images;
    EXPECT_EQ(images, gif.composites.size());
}

}  // namespace
}  // namespace ds::testing
