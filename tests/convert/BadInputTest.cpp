// What the converter does with files it cannot use, with outputs that are
// there already, and with a wrong command line.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "convert/ConvertArguments.h"
#include "support/ConvertTestSupport.h"

namespace ds::testing {
namespace {

// Half of a good file keeps the PNG signature at its start, so the converter takes it for a PNG
// and fails later, when the data runs out.
Bytes truncatedPng() {
    Bytes png = readBytes(convertFixture("photo-160x120.png"));
    png.resize(png.size() / 2);
    return png;
}

// One unusable input: `make` puts it in the drive, and `message` is what must follow the file's
// name in the error.
struct BadInputCase {
    const char* name;
    const char* input;  // made in the drive
    // A std::function and not a plain pointer, because the cut picture's lambda captures its
    // bytes.
    std::function<void(TempDrive&)> make;
    // Its extension must be of the other kind than the input's, or the run would end as a usage
    // error with status 2 before the input is looked at.
    const char* output;
    std::string message;
};

TEST(ConvertBadInput, OneLineNamingTheFileAndExitOne) {
    // The 7 bytes of a picture file's header: the mark FD first, the image length last with its
    // low byte first, so 00 40 is 4000 hex = 16384, the number the cut picture's message quotes.
    Bytes header = {0xFD, 0x00, 0xB8, 0x00, 0x00, 0x00, 0x40};
    Bytes cut = header;
    // The header stays whole and 993 zero bytes follow, far fewer than the 16384 it asks for.
    cut.resize(1000, 0);
    const BadInputCase cases[] = {
        {"missing", "GONE.PIC", [](TempDrive&) {}, "out.png", "cannot open: No such file or directory"},
        {"empty", "EMPTY.PIC", [](TempDrive& d) { d.write("EMPTY.PIC", ""); }, "out.png", "empty file"},
        {"emptyPng", "empty.png", [](TempDrive& d) { d.write("empty.png", ""); }, "OUT.PIC", "empty file"},
        {"directory", "DIR.PIC", [](TempDrive& d) { std::filesystem::create_directory(d.path("DIR.PIC")); }, "out.png",
         "is a directory, not a file"},
        {"notPng", "text.png", [](TempDrive& d) { d.write("text.png", "just some text\n"); }, "OUT.PIC",
         "not a PNG file"},
        {"truncatedPng", "cut.png", [](TempDrive& d) { d.write("cut.png", truncatedPng()); }, "OUT.PIC",
         "damaged or truncated PNG: read beyond end of data"},
        {"damagedPng", "bad.png",
         [](TempDrive& d) {
             Bytes png = readBytes(convertFixture("small-grey8.png"));
             // Offset 16 is 8 bytes of signature, 4 of chunk length and 4 of chunk type. The
             // stored checksum is left as it was, so it no longer fits the header.
             png[16] ^= 0xFF;  // the width, under the header's checksum
             d.write("bad.png", png);
         },
         "OUT.PIC", "damaged PNG: IHDR: CRC error"},
        {"notPicture", "NOTE.PIC", [](TempDrive& d) { d.write("NOTE.PIC", "Dear diary\n"); }, "out.png",
         "not a picture file (it does not begin with the picture mark FD hex)"},
        {"pngAsPicture", "PNG.PIC",
         [](TempDrive& d) { d.write("PNG.PIC", readBytes(convertFixture("small-grey1.png"))); }, "out.png",
         "not a picture file (it does not begin with the picture mark FD hex)"},
        {"headerOnly", "HEAD.PIC",
         [](TempDrive& d) {
             // The mark is right here, so the complaint has to be about the length and not about
             // the kind of file.
             d.write("HEAD.PIC", Bytes{0xFD, 0x00});
         },
         "out.png", "picture file cut short: 2 bytes, not even its 7-byte header"},
        {"cutPicture", "CUT.PIC", [cut](TempDrive& d) { d.write("CUT.PIC", cut); }, "out.png",
         "picture file cut short: 1000 bytes, its header asks for 16384 image bytes"},
    };
    for (const BadInputCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDrive d;
        c.make(d);
        // Listed after `make`, so the input itself is part of what must be unchanged.
        const auto before = d.entries();
        const ConvertRun r = runConvert({d.path(c.input), d.path(c.output)});
        EXPECT_EQ(r.status, 1);
        // The whole error output is compared, so a second line or an added usage text would fail
        // too.
        EXPECT_EQ(r.err, "dotsmith-convert: " + d.path(c.input).string() + ": " + c.message + "\n");
        EXPECT_EQ(d.entries(), before) << "no output and no temporary file left";
    }
}

// The same command twice, first without --force and then with it; the old contents tell whether
// the refusal touched the file.
TEST(ConvertBadInput, ExistingOutputIsReplacedOnlyWithForce) {
    TempDrive d;
    d.write("IN.PIC", pictureFile(noiseCanvas(5)));
    d.write("out.png", "keep me");
    const ConvertRun refused = runConvert({d.path("IN.PIC"), d.path("out.png")});
    EXPECT_EQ(refused.status, 1);
    EXPECT_EQ(refused.err,
              "dotsmith-convert: " + d.path("out.png").string() + ": already exists (give --force to replace it)\n");
    EXPECT_EQ(d.read("out.png"), Bytes({'k', 'e', 'e', 'p', ' ', 'm', 'e'}));

    ::chmod(d.path("out.png").c_str(), 0640);
    ASSERT_EQ(runConvert({"--force", d.path("IN.PIC"), d.path("out.png")}).status, 0);
    // The width shows that a real picture has taken the place of the old text.
    EXPECT_EQ(pngFacts(d.read("out.png")).width, 640u);
    EXPECT_EQ(d.entries(), (std::vector<std::string>{"IN.PIC", "out.png"}));
}

TEST(ConvertBadInput, InputIsNeverOverwrittenEvenWithForce) {
    // The same file under a name of the other kind, through a link.
    TempDrive d;
    // A good PNG, so that the refusal cannot come from its contents.
    const Bytes png = readBytes(convertFixture("small-grey1.png"));
    d.write("pic.png", png);
    // The link is needed to give one file two extensions: two names of the same kind would be
    // turned down as a usage error first. Comparing the names alone would not find that they are
    // the same file.
    std::filesystem::create_symlink(d.path("pic.png"), d.path("SAME.PIC"));
    // --force rules out the "already exists" refusal, leaving the check on the input to stop the
    // run.
    const ConvertRun r = runConvert({"--force", d.path("pic.png"), d.path("SAME.PIC")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dotsmith-convert: " + d.path("SAME.PIC").string() +
                         ": is the input file; the input is never overwritten\n");
    EXPECT_EQ(d.read("pic.png"), png);
}

// The input is good in both runs, so the output path is what fails: first its parent is missing,
// then its name belongs to a directory.
TEST(ConvertBadInput, OutputThatCannotBeWrittenLeavesNothing) {
    TempDrive d;
    d.write("IN.PIC", pictureFile(noiseCanvas(5)));
    const ConvertRun r = runConvert({d.path("IN.PIC"), d.path("no/such/dir/out.png")});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "dotsmith-convert: " + d.path("no/such/dir/out.png").string() +
                         ": cannot create: No such file or directory\n");
    std::filesystem::create_directory(d.path("out.png"));
    // --force again, so that the message is about the directory and not about an output that
    // exists.
    const ConvertRun dir = runConvert({"--force", d.path("IN.PIC"), d.path("out.png")});
    EXPECT_EQ(dir.err, "dotsmith-convert: " + d.path("out.png").string() + ": is a directory\n");
    EXPECT_EQ(d.entries(), (std::vector<std::string>{"IN.PIC", "out.png"}));
}

// None of the named files exists. Status 2 with these messages, in place of status 1 and "cannot
// open", shows that the command line is judged before a file is opened.
TEST(ConvertUsage, WrongCommandLinesExitTwoWithoutTouchingFiles) {
    // Values lie just outside what is allowed: 256 is one above the top threshold, 16 one above
    // the last colour number, and #12345 one digit short of RRGGBB. An option that takes a value
    // takes the next word whatever it is, so --status-row complains of 'A.PIC'.
    const std::pair<std::vector<std::string>, std::string> cases[] = {
        {{}, "give an INPUT and an OUTPUT file"},
        {{"A.PIC"}, "give an INPUT and an OUTPUT file"},
        {{"A.PIC", "b.png", "c.png"}, "too many file names"},
        {{"--bold", "A.PIC", "b.png"}, "unknown option --bold"},
        {{"A.PIC", "B.PIC"},
         "cannot convert A.PIC to B.PIC: one must be a .png, the other a .PIC, .PTN or (to PNG only) .FNT"},
        {{"a.png", "b.png"},
         "cannot convert a.png to b.png: one must be a .png, the other a .PIC, .PTN or (to PNG only) .FNT"},
        {{"a.png", "DSMF-9.FNT"},
         "cannot convert a.png to DSMF-9.FNT: one must be a .png, the other a .PIC, .PTN or (to PNG only) .FNT"},
        {{"A.PIC", "b.jpg"},
         "cannot convert A.PIC to b.jpg: one must be a .png, the other a .PIC, .PTN or (to PNG only) .FNT"},
        {{"--dither", "A.PIC", "b.png"}, "--dither does not apply to converting A.PIC to b.png"},
        {{"--aspect", "a.png", "B.PIC"}, "--aspect does not apply to converting a.png to B.PIC"},
        {{"--status-row", "drop", "A.PTN", "b.png"}, "--status-row does not apply to converting A.PTN to b.png"},
        {{"--stretch", "a.png", "B.PTN"}, "--stretch does not apply to converting a.png to B.PTN"},
        {{"--threshold", "9", "--dither", "a.png", "B.PIC"}, "--threshold and --dither exclude each other"},
        {{"--threshold", "256", "a.png", "B.PIC"}, "--threshold takes a number 0-255, not '256'"},
        {{"--colour", "16", "A.PIC", "b.png"}, "--colour takes 1-15 or RRGGBB in hex, not '16'"},
        {{"--colour", "#12345", "A.PIC", "b.png"}, "--colour takes 1-15 or RRGGBB in hex, not '#12345'"},
        {{"--status-row", "A.PIC", "b.png"}, "--status-row takes keep or drop, not 'A.PIC'"},
        {{"A.PIC", "b.png", "--colour"}, "--colour needs a value"},
    };
    for (const auto& [args, message] : cases) {
        const ConvertRun r = runConvert(args);
        EXPECT_EQ(r.status, 2) << message;
        // A usage error prints its message and then the full usage text, unlike the single line of
        // a bad input.
        EXPECT_EQ(r.err, "dotsmith-convert: " + message + "\n" + kConvertUsage);
    }
    const ConvertRun help = runConvert({"--help"});
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    // rfind with position 0 can match at the start only, so this asks that the help begins with
    // the usage line.
    EXPECT_EQ(help.out.rfind("usage: dotsmith-convert [OPTIONS] INPUT OUTPUT\n", 0), 0u);
}

// A round trip from picture to PNG and back, with the extensions in small, capital and mixed
// letters; the kind of each file has to be told without regard to case.
TEST(ConvertBadInput, LowerCaseExtensionsAndTheProgramsCapitalsBothWork) {
    TempDrive d;
    d.write("logo.pic", pictureFile(noiseCanvas(2)));
    ASSERT_EQ(runConvert({d.path("logo.pic"), d.path("LOGO.PNG")}).status, 0);
    ASSERT_EQ(runConvert({d.path("LOGO.PNG"), d.path("back.Pic")}).status, 0);
    // noiseCanvas must give the same canvas for the same number, since the expected picture is
    // made afresh here and not kept from above.
    EXPECT_TRUE(sameRows(canvasOf(d.read("back.Pic")), noiseCanvas(2)));
}

}  // namespace
}  // namespace ds::testing
