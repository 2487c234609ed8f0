/*
 * Checks how the name of a file brought from the computer becomes a DOS name for the drive, or no
 * name at all. driveFileNameFor gets the name, the names the drive has and whether a taken one may
 * be replaced. The tests go from an empty drive to one with clashes and one with no number left to
 * try.
 */
#include "host/web/DriveFileName.h"

#include <gtest/gtest.h>

#include "disk/DosName.h"

namespace ds {
namespace {

TEST(DriveFileName, AFileFromTheComputerGetsADosNameInCapitals) {
    struct Case {
        const char* from;
        const char* to;
    };
    // Characters are dropped before the cut to eight: "My Holiday Photo" closes up to
    // MYHOLIDAYPHOTO and then becomes MYHOLIDA. Only the last dot starts the extension, and a stem
    // with nothing left becomes FILE.
    for (Case c : {Case{"rose.pic", "ROSE.PIC"}, Case{"logo.PTN", "LOGO.PTN"}, Case{"Mine.fnt", "MINE.FNT"},
                   Case{"DSM-1.HLP", "DSM-1.HLP"}, Case{"photo.png", "PHOTO.PIC"},
                   Case{"My Holiday Photo.PNG", "MYHOLIDA.PIC"}, Case{"blocks-16x5.PIC", "BLOCKS-1.PIC"},
                   Case{"a*b?c:d.pic", "ABCD.PIC"}, Case{"old.version.pic", "OLDVERSI.PIC"},
                   Case{"C:\\Users\\me\\art.pic", "ART.PIC"}, Case{"/home/me/art.pic", "ART.PIC"},
                   Case{"\xC3\xBC"
                        "ber.pic",
                        "BER.PIC"},
                   Case{".png", "FILE.PIC"}, Case{"***.ptn", "FILE.PTN"}}) {
        const auto name = driveFileNameFor(c.from, {}, false);
        ASSERT_TRUE(name) << c.from;
        EXPECT_EQ(*name, c.to) << c.from;
        // Parsing the result and putting it together again must change nothing.
        EXPECT_EQ(parseDosName(*name).fileName(), *name) << c.from;
    }
}

TEST(DriveFileName, OnlyTheProgramsFilesAndPngsGoOntoTheDrive) {
    for (const char* name : {"notes.txt", "picture", "photo.jpg", "archive.pic.zip", ""}) {
        EXPECT_EQ(driveFileNameFor(name, {}, false), std::nullopt) << name;
        EXPECT_EQ(broughtKindOf(name), BroughtKind::Unusable) << name;
    }
    EXPECT_EQ(broughtKindOf("x.Png"), BroughtKind::PngPicture);
    EXPECT_EQ(broughtKindOf("x.pic"), BroughtKind::Picture);
}

TEST(DriveFileName, ANameOnTheDriveIsReplacedOnlyWhenAskedFor) {
    const std::vector<std::string> drive = {"rose.pic", "ROSE2.PIC", "HOLIDAYS.PIC", "DSMF-3.FNT"};
    // Names clash whatever their case; ROSE and ROSE2 are taken, so the count reaches 3.
    EXPECT_EQ(driveFileNameFor("Rose.PIC", drive, false), "ROSE3.PIC");
    // HOLIDAYS already fills eight places, so its last letter makes way for the digit.
    EXPECT_EQ(driveFileNameFor("holidays.png", drive, false), "HOLIDAY2.PIC");
    EXPECT_EQ(driveFileNameFor("dsmf-3.fnt", drive, false), "DSMF-32.FNT");
    // Replacing writes over the file the drive has, in its own spelling.
    EXPECT_EQ(driveFileNameFor("ROSE.PIC", drive, true), "rose.pic");
    EXPECT_EQ(driveFileNameFor("new.pic", drive, true), "NEW.PIC");

    std::vector<std::string> full = {"A.PIC"};
    // With A and A2 to A99 all taken there is no name to give, even though A100 would fit.
    for (int n = 2; n < 100; ++n) full.push_back("A" + std::to_string(n) + ".PIC");
    EXPECT_EQ(driveFileNameFor("a.pic", full, false), std::nullopt);
}

}  // namespace
}  // namespace ds
