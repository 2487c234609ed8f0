/*
 * Runs a string of one-letter drawing commands that move the pen at d_.lastPoint and draw a line
 * for each move unless B suppresses it. A stack of frames holds the strings in progress: the loop
 * in run takes the next command from the top frame, X pushes the string it names, and a string
 * that ends is popped so that its caller goes on after the reference. Relative commands are scaled
 * and turned in moveBy, and both kinds of move end in moveTo.
 */
#include "drawcmd/DrawCommand.h"

#include <set>
#include <utility>
#include <vector>

#include "base/ProgramError.h"
#include "drawcmd/DrawCommandNumbers.h"
#include "drawcmd/DrawCommandReader.h"
#include "drawcmd/DrawCommandTurn.h"
#include "raster/Raster.h"

namespace ds {
namespace {

Point clampToPage(Point p) {
    auto clamp = [](int v, int hi) { return v < 0 ? 0 : (v > hi ? hi : v); };
    return {clamp(p.x, kPageWidth - 1), clamp(p.y, kPageHeight - 1)};
}

// One string being interpreted; X pushes another on top.
struct Frame {
    DrawCommandReader reader;
    // Kept for leave, which needs the address and length under which enter registered the string.
    std::string_view text;
    const DrawCommandVariables* variables;  // null: references refused
};

class Executor {
public:
    Executor(DisplayState& d, DrawCommandState& pen) : d_(d), pen_(pen) {}

    void run(std::string_view text, const DrawCommandVariables* variables) {
        if (d_.mode != ScreenMode::Graphics) throw ProgramError(kIllegalFunctionCall);
        enter(text, variables);
        // An explicit stack keeps deep X chains off the machine stack.
        while (!frames_.empty()) {
            int c = frames_.back().reader.next();
            if (c == DrawCommandReader::kEnd)
                leave();
            else
                command(c);
        }
    }

private:
    void enter(std::string_view text, const DrawCommandVariables* variables) {
        // A string already running would only call itself again and again.
        if (!running_.insert(identity(text)).second) throw ProgramError(kIllegalFunctionCall);
        frames_.push_back({DrawCommandReader(text), text, variables});
        // Prefixes do not cross into a called string: a B just before X is lost. Leaving resets
        // nothing, so a B or N at the end of the called string still applies to the caller's next
        // move.
        noDraw_ = returns_ = false;
    }
    void leave() {
        // Erased on the way out, so the same string may run again later, as with two X in a row.
        running_.erase(identity(frames_.back().text));
        frames_.pop_back();
    }
    // Compares address and length, not contents: equal texts in separate variables count as
    // different strings.
    static std::pair<const char*, std::size_t> identity(std::string_view text) { return {text.data(), text.size()}; }

    void command(int c) {
        Frame& f = frames_.back();
        switch (c) {
            case 'U': return moveBy(0, -count(f));
            case 'D': return moveBy(0, count(f));
            case 'L': return moveBy(-count(f), 0);
            case 'R': return moveBy(count(f), 0);
            case 'E': {
                // Read once into n, since each call of count consumes text from the string.
                long n = count(f);
                return moveBy(n, -n);
            }
            case 'F': {
                long n = count(f);
                return moveBy(n, n);
            }
            case 'G': {
                long n = count(f);
                return moveBy(-n, n);
            }
            case 'H': {
                long n = count(f);
                return moveBy(-n, -n);
            }
            case 'M': return moveCommand(f);
            case 'B': noDraw_ = true; return;
            case 'N': returns_ = true; return;
            case 'C': return colourCommand(required(f));
            case 'S': return scaleCommand(required(f));
            case 'A': return angleCommand(required(f));
            case 'X': return executeReference(f);
            default: throw ProgramError(kIllegalFunctionCall);
        }
    }

    // A following letter or the end gives 1, so U alone moves one step while U0 moves none.
    long count(Frame& f) { return readArgument(f.reader, f.variables).value_or(1); }

    int required(Frame& f) {
        auto n = readArgument(f.reader, f.variables);
        if (!n) throw ProgramError(kIllegalFunctionCall);
        return *n;
    }

    void colourCommand(int n) {
        // Only the low bit of 0..3 counts; larger values (and negative ones,
        // which are large as 16-bit words) leave the colour alone.
        if (n >= 0 && n <= 3) pen_.colour = n & 1;
    }
    void scaleCommand(int n) {
        // S cannot restore the initial 0, but S4, four quarters, gives full size again.
        if (n < 1 || n > 255) throw ProgramError(kIllegalFunctionCall);
        pen_.scale = n;
    }
    void angleCommand(int n) {
        if (n < 0 || n > 3) throw ProgramError(kIllegalFunctionCall);
        pen_.angle = n;
    }

    void moveCommand(Frame& f) {
        int c = f.reader.next();
        if (c == DrawCommandReader::kEnd) throw ProgramError(kIllegalFunctionCall);
        // Only the sign before x decides: M+10,5 is relative, while M10,-5 goes to the absolute
        // point with y = -5.
        bool relative = c == '+' || c == '-';
        int x = readNumber(f.reader, c, f.variables);
        if (f.reader.next() != ',') throw ProgramError(kIllegalFunctionCall);
        c = f.reader.next();
        if (c == DrawCommandReader::kEnd) throw ProgramError(kIllegalFunctionCall);
        int y = readNumber(f.reader, c, f.variables);
        if (relative)
            moveBy(x, y);
        else
            moveTo(x, y);
    }

    void executeReference(Frame& f) {
        std::string_view reference = takeReference(f.reader, f.variables);
        // takeReference has already thrown if variables is null, so the table can be used here.
        const auto& entry = f.variables->stringAt(reference);
        const auto& text = *static_cast<const std::string*>(entry.variable);
        // The push may move the frames in memory and leave f dangling, so nothing may touch f
        // after this call.
        enter(text, entry.mayReference ? f.variables : nullptr);
    }

    void moveBy(long dx, long dy) {
        Offset o = scaleAndTurn({dx, dy}, pen_.scale, pen_.angle);
        moveTo(d_.lastPoint.x + o.dx, d_.lastPoint.y + o.dy);
    }

    void moveTo(long x, long y) {
        Point target{wrap16(x), wrap16(y)};
        Point from = clampToPage(d_.lastPoint);
        Point to = clampToPage(target);
        if (!noDraw_) drawLine(d_, from.x, from.y, to.x, to.y, pen_.colour);
        // The target is stored unclamped: from x = 10, an unscaled and unturned L30 draws to 0 but
        // stores -20, and R30 then returns to 10. With N the pen goes back to the clamped start.
        // Assigned after drawLine, so this value wins over any the line leaves there.
        d_.lastPoint = returns_ ? from : target;
        noDraw_ = returns_ = false;
    }

    DisplayState& d_;
    DrawCommandState& pen_;
    std::vector<Frame> frames_;
    std::set<std::pair<const char*, std::size_t>> running_;
    bool noDraw_ = false;
    bool returns_ = false;
};

}  // namespace

void executeDrawCommands(DisplayState& display, DrawCommandState& pen, std::string_view text) {
    Executor(display, pen).run(text, nullptr);
}

void executeDrawCommands(DisplayState& display, DrawCommandState& pen, std::string_view program,
                         const DrawCommandVariables& variables) {
    Executor(display, pen).run(program, &variables);
}

}  // namespace ds
