#include <gtest/gtest.h>

#include "base/ProgramError.h"
#include "disk/DosName.h"
#include "support/ErrorOf.h"

namespace ds {
namespace {

using testing::errorOf;

TEST(DosName, SplitsDriveBaseAndExtension) {
    struct Case {
        std::string text;
        char drive;
        std::string base, extension, fileName;
    };
    const Case cases[] = {
        {"LOGO.PIC", 0, "LOGO", "PIC", "LOGO.PIC"},
        {"b:LOGO.PTN", 'B', "LOGO", "PTN", "LOGO.PTN"},
        {"logo.pic", 0, "logo", "pic", "logo.pic"},  // case is kept as typed
        {"ABCDEFGH.PIC", 0, "ABCDEFGH", "PIC", "ABCDEFGH.PIC"},
        {"A.PICTURE", 0, "A", "PIC", "A.PIC"},                  // the tail of the extension is cut
        {"ABCDEFGHIJK", 0, "ABCDEFGH", "IJK", "ABCDEFGH.IJK"},  // runs on into the extension
        {"ABCDEFGHIJKLMN", 0, "ABCDEFGH", "IJK", "ABCDEFGH.IJK"},
        {"DSM-10.HLP", 0, "DSM-10", "HLP", "DSM-10.HLP"},
        {"X.", 0, "X", "", "X"},
    };
    for (const Case& c : cases) {
        DosName n = parseDosName(c.text);
        EXPECT_EQ(n.drive, c.drive) << c.text;
        EXPECT_EQ(n.base, c.base) << c.text;
        EXPECT_EQ(n.extension, c.extension) << c.text;
        EXPECT_EQ(n.fileName(), c.fileName) << c.text;
        EXPECT_FALSE(n.isDevice()) << c.text;
    }
}

TEST(DosName, RefusesNamesNoDiskFileCanHave) {
    const std::string cases[] = {
        "",      // nothing at all
        ".PIC",  // the empty name the file-name field can give
        "B:.PIC",
        "B:",
        "ABCDEFGHI.PIC",                     // base over 8 before the extension
        std::string("AB\x01.PIC"),           // control character
        std::string("\0;\x01", 3) + ".PIC",  // an extended key typed into the name
        "ABCDEFGHIJKL\x07",                  // a control character is refused even where cut off
        "1:X.PIC",                           // a drive is a letter
        "B:X:Y.PIC",
        "A B.PIC",
        "A/B.PIC",
        "A\\B.PIC",
        "A*.PIC",
        "A?.PIC",
        "A.B.C",
        "\xE9T\xE9.PIC",  // no agreed host spelling
    };
    for (const std::string& c : cases) EXPECT_EQ(errorOf([&] { parseDosName(c); }), kBadFileNumber) << '"' << c << '"';
}

TEST(DosName, AColonAfterMoreThanOneLetterNamesADevice) {
    DosName n = parseDosName("LPT1:.PIC");
    EXPECT_TRUE(n.isDevice());
    EXPECT_EQ(n.device, "LPT1");
}

TEST(DosName, SameNameIgnoresLetterCaseOnly) {
    EXPECT_TRUE(sameDosFileName("dsm-1.hlp", "DSM-1.HLP"));
    EXPECT_FALSE(sameDosFileName("DSM-1.HLP", "DSM-1.HL"));
    EXPECT_FALSE(sameDosFileName("DSM-1.HLP", "DSM_1.HLP"));
}

}  // namespace
}  // namespace ds
