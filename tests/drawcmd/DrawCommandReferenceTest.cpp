/*
 * Runs drawing-command strings that reach the program's variables through short byte references
 * spliced into the text. The fixture keeps one display, one pen and one table of variables; run()
 * executes a string against all three and turns a raised error into its number, and expectDrawn()
 * then compares the canvas with a list of segments. How a string is bound decides what it may do:
 * text bound with fileText has its own references refused, while text bound with programText may
 * refer further. The display and pen carry over from one run() to the next, so tests put back a
 * fresh page where they need one.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ProgramError.h"
#include "drawcmd/DrawCommand.h"
#include "support/DrawCommandTestSupport.h"
#include "support/ErrorOf.h"

namespace ds {
namespace {

using testing::Segment;

// Row numbers grow downwards, so U lowers y and D raises it: U5 from here ends at (100, 45).
constexpr Point kPen{100, 50};

// A page, a pen and a table of the program's variables, as the lettering
// mode holds them.
struct DrawCommandReferences : ::testing::Test {
    DisplayState d = testing::graphicsPage(kPen);
    DrawCommandState pen;
    DrawCommandVariables vars;

    int run(const std::string& program) {
        return testing::errorOf([&] { executeDrawCommands(d, pen, program, vars); });
    }
    // The whole bitmap is compared, so a stray pixel fails the test just as a missing one does.
    void expectDrawn(const std::vector<Segment>& segments) {
        Canvas want = testing::expectedCanvas(segments);
        EXPECT_TRUE(d.canvas.bytes == want.bytes) << testing::canvasDifference(d.canvas, want);
    }
};

TEST_F(DrawCommandReferences, GlyphPassSetsColourByReferenceThenRunsTheGlyph) {
    int letterColour = 0;
    std::string glyph = "U5R3";
    // These are the four pixels that U5R3 retraces on its last leg; they are lit beforehand so
    // that a colour-0 pass has something to clear.
    d.canvas = testing::expectedCanvas({{100, 45, 103, 45}});
    ASSERT_EQ(run("C=" + vars.integer(letterColour)), 0);
    EXPECT_EQ(pen.colour, 0);
    ASSERT_EQ(run("X" + vars.fileText(glyph)), 0);
    EXPECT_EQ(d.lastPoint, (Point{103, 45}));
    expectDrawn({});  // the colour-0 pass cleared the lit row it retraced

    // The reference is read when executed, not when built.
    letterColour = 1;
    ASSERT_EQ(run("C=" + vars.integer(letterColour)), 0);
    EXPECT_EQ(pen.colour, 1);
}

TEST_F(DrawCommandReferences, NumbersByReference) {
    struct Case {
        const char* what;
        std::string (*bind)(DrawCommandVariables&);
        const char* sign;
        int up;
    };
    // The variables are static because the lambdas below must convert to plain function pointers,
    // which rules out capturing locals.
    static int seven = 7, big = 40000;
    static double twoAndHalf = 2.5;
    static float minusTwoAndHalf = -2.5f;
    const Case cases[] = {
        {"integer", [](DrawCommandVariables& v) { return v.integer(seven); }, "", 7},
        {"negated", [](DrawCommandVariables& v) { return v.integer(seven); }, "-", -7},
        {"double rounds half away", [](DrawCommandVariables& v) { return v.number(twoAndHalf); }, "", 3},
        {"single rounds half away", [](DrawCommandVariables& v) { return v.number(minusTwoAndHalf); }, "", -3},
        {"integer wraps to 16 bits", [](DrawCommandVariables& v) { return v.integer(big); }, "", 40000 - 65536},
    };
    for (const Case& c : cases) {
        d.lastPoint = kPen;
        // B keeps the move from drawing, so the pen position alone shows the number read. For
        // example, -2.5 rounds to -3 and "up -3" ends at y = 53, while 40000 wraps to -25536 and
        // ends at y = 25586.
        ASSERT_EQ(run(std::string("BU") + c.sign + "=" + c.bind(vars)), 0) << c.what;
        EXPECT_EQ(d.lastPoint, (Point{100, 50 - c.up})) << c.what;
    }
}

TEST_F(DrawCommandReferences, XContinuesAfterTheReferenceAndMayRepeat) {
    std::string glyph = "R2";
    std::string ref = vars.fileText(glyph);
    // The second X and the D1 are found only if reading resumes right after the reference's own
    // bytes: 100 to 102, 102 to 104, then one down.
    ASSERT_EQ(run("X" + ref + "X" + ref + "D1"), 0);
    expectDrawn({{100, 50, 102, 50}, {102, 50, 104, 50}, {104, 50, 104, 51}});
    // A string starts with its prefixes cleared, so B before X is spent.
    d = testing::graphicsPage(kPen);
    ASSERT_EQ(run("B" + vars.fileText(glyph).insert(0, "X")), 0);
    expectDrawn({{100, 50, 102, 50}});
}

TEST_F(DrawCommandReferences, WrongOrShortReferences) {
    int n = 3;
    std::string s = "R1";
    struct Case {
        const char* what;
        std::string program;
        int error;
    };
    // A reference is a type byte and two more bytes. A complete one that leads to nothing usable
    // gives 13, one cut short gives 5. The literals pass their length because they contain zero
    // bytes, at which a plain C string would end.
    const std::vector<Case> cases = {
        {"X naming an integer", "X" + vars.integer(n), 13},
        {"= naming a string", "U=" + vars.fileText(s), 13},
        {"slot not bound", std::string("X\x03\x07\x00", 4), 13},
        {"unknown type byte", std::string("U=\x07\x00\x00", 5), 13},
        {"X with two bytes left", std::string("R1X\x03\x00", 5), 5},
        {"= with nothing left", "R1U=", 5},
    };
    for (const Case& c : cases) {
        d = testing::graphicsPage(kPen);
        EXPECT_EQ(run(c.program), c.error) << c.what;
    }
    // What came before the short reference stays.
    expectDrawn({{100, 50, 101, 50}});
}

// Font text can hold any byte. Bytes that happen to spell a valid reference
// to one of the program's own variables must not be followed.
TEST_F(DrawCommandReferences, TextFromFilesCannotUseReferences) {
    // Following this reference would draw nine pixels to the right, and following the one to
    // `colour` would set the pen to 0. The segment and pen checks below would catch either.
    std::string secret = "R9";
    int colour = 0;
    std::string toString = "U2" + vars.fileText(secret).insert(0, "X");
    std::string toNumber = "U2C=" + vars.integer(colour);
    for (const std::string& fileText : {toString, toNumber}) {
        d = testing::graphicsPage(kPen);
        pen = {};
        std::string bound = fileText;
        EXPECT_EQ(run("X" + vars.fileText(bound)), 5);
        expectDrawn({{100, 50, 100, 48}});
        EXPECT_EQ(pen.colour, 1);

        d = testing::graphicsPage(kPen);
        // The same bytes are run directly, with no table of variables passed; the result must
        // match the bound case, with U2 drawn and then error 5.
        EXPECT_EQ(testing::errorOf([&] { executeDrawCommands(d, pen, fileText); }), 5)
            << "reference followed from file text";
        expectDrawn({{100, 50, 100, 48}});
    }
}

TEST_F(DrawCommandReferences, ProgramTextMayReferenceFurther) {
    std::string glyph = "R3";
    std::string outer = "U1X" + vars.fileText(glyph);
    ASSERT_EQ(run("X" + vars.programText(outer)), 0);
    expectDrawn({{100, 50, 100, 49}, {100, 49, 103, 49}});
}

TEST_F(DrawCommandReferences, SelfExecutionIsStopped) {
    std::string a, b;
    // Both references are taken while the strings are still empty, since each text has to contain
    // a reference to itself or to the other.
    std::string refA = vars.programText(a), refB = vars.programText(b);
    a = "U1X" + refA;
    EXPECT_EQ(run("X" + refA), 5);
    expectDrawn({{100, 50, 100, 49}});

    d = testing::graphicsPage(kPen);
    a = "R1X" + refB;
    b = "U1X" + refA;
    // a draws its R1 and starts b, b draws its U1 and asks for a again. a is still running, so the
    // error comes there and each string has drawn once.
    EXPECT_EQ(run("X" + refA), 5);
    expectDrawn({{100, 50, 101, 50}, {101, 50, 101, 49}});

    // The string handed to the interpreter itself counts as running.
    d = testing::graphicsPage(kPen);
    a = "D1X" + refA;
    EXPECT_EQ(run(a), 5);
    expectDrawn({{100, 50, 100, 51}});
}

TEST_F(DrawCommandReferences, LongChainsOfDistinctStringsDoNotExhaustTheStack) {
    constexpr int kDepth = 30000;
    // The vector gets its full size before any reference is taken, so the strings stay where they
    // are while references to them exist.
    std::vector<std::string> chain(kDepth);
    std::vector<std::string> refs;
    refs.reserve(kDepth);
    for (auto& s : chain) refs.push_back(vars.programText(s));
    // Each string moves the pen one pixel and runs the next, so 30000 strings are open at the
    // deepest point and x ends at 30100.
    for (int i = 0; i + 1 < kDepth; ++i) chain[i] = "BR1X" + refs[i + 1];
    chain.back() = "BR1";
    ASSERT_EQ(run("X" + refs[0]), 0);
    EXPECT_EQ(d.lastPoint.x, 100 + kDepth);
}

}  // namespace
}  // namespace ds
