// The replay's movie: an animated GIF with a frame wherever the screen
// changed between keys, at the screen's 4:3 shape.
#include "host/headless/ScreenMovie.h"

#include <gif_lib.h>
#include <gtest/gtest.h>

#include <cmath>

#include "host/KeyScript.h"
#include "host/headless/ReplaySession.h"
#include "raster/ScreenRender.h"
#include "support/FileTestDrive.h"
#include "support/StartupKeys.h"

namespace ds::testing {
namespace {

using Screen = std::vector<std::uint8_t>;  // colour numbers, 640 x 200

struct DecodedGif {
    int width = 0, height = 0;
    bool loops = false;
    std::vector<Screen> composites;  // the 640 x 200 screen after each frame
    std::vector<int> delaysCs;
    bool crisp = true;               // every 5 x 12 block of one colour
};

// Replays the frames onto a canvas as a viewer does, and reads the canvas
// back at one pixel per block.
DecodedGif decode(const std::vector<std::uint8_t>& bytes) {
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
        for (int y = 0; y < d.Height; ++y)
            for (int x = 0; x < d.Width; ++x) {
                const std::uint8_t c = image.RasterBits[y * d.Width + x];
                if (c != control.TransparentColor) canvas[(d.Top + y) * gif->SWidth + d.Left + x] = c;
            }
        Screen screen(kScreenPixels);
        for (int y = 0; y < kPageHeight; ++y)
            for (int x = 0; x < kPageWidth; ++x) {
                const std::uint8_t c = canvas[(y * 12) * gif->SWidth + x * 5];
                screen[y * kPageWidth + x] = c;
                for (int by = 0; by < 12; ++by)
                    for (int bx = 0; bx < 5; ++bx)
                        result.crisp = result.crisp && canvas[(y * 12 + by) * gif->SWidth + x * 5 + bx] == c;
            }
        result.composites.push_back(std::move(screen));
    }
    DGifCloseFile(gif, &error);
    return result;
}

struct MovieRun {
    std::vector<Screen> looks;      // the screen before each key, and at the end
    std::vector<double> lookTimes;  // on the program's clock
    std::vector<std::uint8_t> gif;
};

MovieRun runMovie(const std::string& script) {
    auto session = std::make_unique<ReplaySession>(parseKeyScript(script));
    ScreenMovie movie;
    MovieRun run;
    auto screenNow = [&] {
        Screen s(kScreenPixels);
        RenderOptions options;
        options.textCursor = true;
        renderScreenIndices(session->machine.display, options, std::span<std::uint8_t, kScreenPixels>(s));
        run.looks.push_back(std::move(s));
        run.lookTimes.push_back(session->host.nowMs());
    };
    session->host.watchKeys([&] {
        screenNow();
        movie.look(session->machine.display, session->host.nowMs());
    });
    TempDrive drive;
    ReplayOptions options;
    options.drive = drive.dir().string();
    session->run(options);
    screenNow();
    auto bytes = movie.finish(session->machine.display, session->host.nowMs());
    if (bytes) run.gif = std::move(*bytes);
    return run;
}

TEST(ScreenMovie, AFrameForEachChangeOfTheScreenAndTheirTimes) {
    // Ctrl-A changes nothing in the main loop: the screen before the next
    // key is the same, so it adds time but no frame.
    const MovieRun run = runMovie(std::string(kStartupKeys) + "Right*3 Ctrl-A Ctrl-A F7 \"+\" Esc Down*2");
    ASSERT_FALSE(run.gif.empty());
    const DecodedGif gif = decode(run.gif);
    EXPECT_EQ(gif.width, 3200);
    EXPECT_EQ(gif.height, 2400);
    EXPECT_TRUE(gif.loops);
    EXPECT_TRUE(gif.crisp);

    std::vector<Screen> distinct;
    std::vector<double> since;
    for (std::size_t i = 0; i < run.looks.size(); ++i) {
        if (!distinct.empty() && run.looks[i] == distinct.back()) continue;
        distinct.push_back(run.looks[i]);
        // The movie's clock: a tenth of a second a key, plus the program's waits.
        since.push_back(i * ScreenMovie::kMsPerKey + run.lookTimes[i] - run.lookTimes[0]);
    }
    ASSERT_LT(distinct.size(), run.looks.size()) << "some key left the screen as it was";
    ASSERT_EQ(gif.composites.size(), distinct.size());
    for (std::size_t f = 0; f < distinct.size(); ++f) EXPECT_TRUE(gif.composites[f] == distinct[f]) << "frame " << f;

    const double endMs = (run.looks.size() - 1) * ScreenMovie::kMsPerKey + run.lookTimes.back() - run.lookTimes[0];
    since.push_back(endMs + ScreenMovie::kLastFrameCs * 10);
    for (std::size_t f = 0; f < distinct.size(); ++f)
        EXPECT_EQ(gif.delaysCs[f], std::lround(since[f + 1] / 10) - std::lround(since[f] / 10)) << "frame " << f;
}

}  // namespace
}  // namespace ds::testing
