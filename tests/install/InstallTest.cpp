// Installs the build into a temporary prefix and runs the installed replay
// from an empty directory: the help pages and fonts must be found without
// anything being copied there.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>

#include "support/ConvertTestSupport.h"
#include "support/FileTestDrive.h"
#include "support/PngFile.h"
#include "support/StartupKeys.h"

namespace ds::testing {
namespace {

// Shell commands drive the installed programs, and the tests judge them by exit code and by the
// files they leave. The fixture installs once for the whole suite and keeps the exit status and
// log, so each test stops at once if that step failed. A replay takes its keys from, and writes
// its text, state and canvas to, a directory apart from the drive, which lets a test list the
// drive to see that nothing was added.
int run(const std::string& command) {
    const int status = std::system(command.c_str());
    // A shell that did not end by exiting gives -1, which no exit code can equal, so comparing
    // with 0 catches both kinds of failure.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Even rows come first and odd rows start at byte 8192, 80 bytes to a row, with the leftmost pixel
// in the top bit. Pixel (10, 3) is in byte 8192 + 80 + 1 = 8273, shifted right by 5. The string
// must hold at least 15872 bytes, as row 191 ends at byte 15871.
int litAboveStatusRow(const std::string& canvas) {
    int n = 0;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 640; ++x)
            n += (static_cast<unsigned char>(canvas[8192 * (y % 2) + 80 * (y / 2) + x / 8]) >> (7 - x % 8)) & 1;
    return n;
}

class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        prefix_ = new TempDrive;
        const std::string log = prefix_->path("install.log").string();
        // The status is kept rather than asserted here, so that SetUp can fail each test with the
        // log. The 2>&1 has to follow the redirection to the log, or errors would go to the old
        // output.
        installStatus_ = run("'" DOTSMITH_CMAKE "' --install '" DOTSMITH_BUILD_DIR "' --prefix '" +
                             prefix_->path("usr").string() + "' > '" + log + "' 2>&1");
    }
    static void TearDownTestSuite() {
        delete prefix_;
        prefix_ = nullptr;
    }
    void SetUp() override { ASSERT_EQ(installStatus_, 0) << readFile(prefix_->path("install.log")); }

    static std::filesystem::path installed(const std::string& part) { return prefix_->path("usr") / part; }

    // Runs the installed replay inside `drive` with the start-up keys and
    // then `keys`; the outputs go next to the drive, not into it.
    int replay(const TempDrive& drive, const std::string& keys) {
        // The unnamed stream closes at the end of this statement, so the keys are written out
        // before the replay starts.
        std::ofstream(outputs_.path("keys")) << kStartupKeys << keys << "\n";
        // No --drive is given: the working directory set by cd is the drive. The && keeps the
        // replay from running elsewhere if cd fails.
        return run("cd '" + drive.dir().string() + "' && '" + installed("bin/dotsmith-replay").string() + "' --keys '" +
                   outputs_.path("keys").string() + "' --text '" + outputs_.path("text").string() + "' --state '" +
                   outputs_.path("state").string() + "' --canvas '" + outputs_.path("canvas").string() + "' 2> '" +
                   outputs_.path("err").string() + "'");
    }

    static TempDrive* prefix_;
    static int installStatus_;
    TempDrive outputs_;
};

TempDrive* Installed::prefix_ = nullptr;
int Installed::installStatus_ = -1;

TEST_F(Installed, ProgramsDataAndManualPagesAreInTheirPlaces) {
    std::vector<std::string> parts = {"bin/dotsmith-replay", "bin/dotsmith-convert", "share/man/man1/dotsmith-replay.1",
                                      "share/man/man1/dotsmith-convert.1", "share/mime/packages/dotsmith.xml"};
    for (int n = 1; n <= 10; ++n) parts.push_back("share/dotsmith/DSM-" + std::to_string(n) + ".HLP");
    for (int n = 1; n <= 8; ++n) parts.push_back("share/dotsmith/DSMF-" + std::to_string(n) + ".FNT");
#ifdef DOTSMITH_WITH_DESKTOP
    for (const char* p : {"bin/dotsmith", "share/man/man1/dotsmith.1", "share/applications/dotsmith.desktop",
                          "share/icons/hicolor/48x48/apps/dotsmith.png"})
        parts.push_back(p);
#endif
    for (const std::string& part : parts) {
        // A manual page may be installed compressed, so the name with .gz counts as well.
        const bool found = std::filesystem::exists(installed(part)) || std::filesystem::exists(installed(part + ".gz"));
        EXPECT_TRUE(found) << part;
    }
    EXPECT_EQ(readFile(installed("share/dotsmith/DSMF-5.FNT")), readFile(DOTSMITH_DATA_DIR "/DSMF-5.FNT"));
    EXPECT_EQ(run("'" + installed("bin/dotsmith-convert").string() + "' --help > /dev/null"), 0);
}

// The file managers' thumbnailer, run as they run it: its Exec= line with
// the size, an input named in lower case with a space, and an output that
// exists already, each quoted for the shell.
TEST_F(Installed, TheThumbnailerMakesAPreviewOfAPicture) {
    const std::string entry = readFile(installed("share/thumbnailers/dotsmith.thumbnailer"));
    ASSERT_EQ(entry.rfind("[Thumbnailer Entry]\n", 0), 0u) << entry;
    EXPECT_NE(entry.find("\nMimeType=application/x-dotsmith-picture;"), std::string::npos) << entry;
    const std::size_t at = entry.find("\nExec=dotsmith-convert ");
    ASSERT_NE(at, std::string::npos) << entry;
    // The 6 skips the newline and "Exec=". With at = 50 and the next newline at 90, this takes 34
    // characters from 56 on. If no newline follows, the huge count makes substr stop at the end of
    // the text.
    std::string exec = entry.substr(at + 6, entry.find('\n', at + 1) - at - 6);
    TempDrive d;
    Canvas page;
    for (int x = 0; x < 320; ++x)
        for (int y = 0; y < kPageHeight; ++y) page.setPixel(x, y, true);
    d.write("my drawing.pic", pictureFile(page));
    d.write("thumb.png", "");
    const auto replace = [&](const std::string& field, const std::string& value) {
        const std::size_t f = exec.find(field);
        ASSERT_NE(f, std::string::npos) << exec;
        exec.replace(f, field.size(), value);
    };
    replace("dotsmith-convert", "'" + installed("bin/dotsmith-convert").string() + "'");
    replace("%s", "128");
    replace("%i", "'" + d.path("my drawing.pic").string() + "'");
    replace("%o", "'" + d.path("thumb.png").string() + "'");
    ASSERT_EQ(run(exec), 0) << exec;
    const PngFile png = readPngFile(d.path("thumb.png").string());
    ASSERT_TRUE(png.ok);
    EXPECT_EQ(png.width, 128u);
    EXPECT_EQ(png.height, 96u);
    // The lit half is columns 0 to 319. At 640 / 128 = 5 page columns to a preview column it ends
    // in column 319 / 5 = 63, so 63 is white and 64 black.
    EXPECT_EQ(png.pixel(63, 95), 0xFFFFFFu);
    EXPECT_EQ(png.pixel(64, 0), 0x000000u);
}

TEST_F(Installed, ReplayInAnEmptyDirectoryReachesHelpPageOneAndAFont) {
    TempDrive drive;
    ASSERT_EQ(replay(drive, "Alt-H"), 0) << readFile(outputs_.path("err"));
    const std::string text = readFile(outputs_.path("text"));
    EXPECT_EQ(text.rfind("DOTSMITH HELP  -  PAGE 1 OF 10", 0), 0u) << text;
    EXPECT_NE(readFile(outputs_.path("state")).find("\"helpPage\": 1"), std::string::npos);

    ASSERT_EQ(replay(drive, "Alt-T \"1\" Enter \"1\" \"A\""), 0) << readFile(outputs_.path("err"));
    EXPECT_NE(readFile(outputs_.path("state")).find("\"lettering\": 1"), std::string::npos)
        << readFile(outputs_.path("text"));
    // The cursor dot alone would give 1, so a count above 10 needs a drawn glyph.
    EXPECT_GT(litAboveStatusRow(readFile(outputs_.path("canvas"))), 10) << "the A was drawn";
    EXPECT_TRUE(drive.entries().empty()) << "nothing is copied into the drive";
}

TEST_F(Installed, TheUsersOwnFontOnTheDriveWinsAndIsLeftAlone) {
    TempDrive drive;
    const std::string keys = "Alt-T \"1\" Enter \"1\" \"A\"";
    ASSERT_EQ(replay(drive, keys), 0);
    const int shipped = litAboveStatusRow(readFile(outputs_.path("canvas")));

    // A font whose every glyph is one short stroke.
    std::string own;
    // 101 pairs of advance and commands make up the full 202 items of a font file.
    for (int i = 0; i < 101; ++i) own += "8,R3\r\n";
    drive.write("dsmf-1.fnt", own);
    ASSERT_EQ(replay(drive, keys), 0);
    EXPECT_NE(readFile(outputs_.path("state")).find("\"lettering\": 1"), std::string::npos);
    // The stroke's four pixels, and the cursor dot eight columns on.
    EXPECT_EQ(litAboveStatusRow(readFile(outputs_.path("canvas"))), 5);
    // Makes sure the two fonts can be told apart by this count.
    EXPECT_GT(shipped, 5);
    EXPECT_EQ(drive.entries(), std::vector<std::string>{"dsmf-1.fnt"});
    EXPECT_EQ(readFile(drive.path("dsmf-1.fnt")), own);
}

}  // namespace
}  // namespace ds::testing
