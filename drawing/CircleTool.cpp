/*
 * Asks for a circle's colour, start, stop and aspect on the status row, then draws it around the
 * anchor. The radius comes from the anchor and cursor before the first question. Numbers are typed
 * blind and asked again until in range; cancelling at any question leaves the page without a
 * circle.
 */
#include "drawing/CircleEntry.h"
#include "drawing/Tools.h"
#include "editor/StatusRow.h"
#include "raster/Raster.h"

namespace ds {

namespace {

// The typed text up to Enter, not echoed; nothing when Esc cancels.
std::optional<std::string> typeBlind(Editor& e) {
    std::string text;
    for (;;) {
        const KeyString k = waitForKey(e);
        if (isEnter(k)) return text;
        if (isEsc(k)) return std::nullopt;
        // A key adds its whole string or nothing; one that would pass the limit is dropped and the
        // wait goes on.
        if (text.size() + k.size() <= kMaxTypedLength) text += k;
    }
}

// Shows the question, then takes typed numbers until one is accepted.
// A number too large to convert is refused like one out of range.
template <class ShowPrompt>
std::optional<double> askNumber(Editor& e, ShowPrompt showPrompt, bool (*accepted)(double)) {
    for (;;) {
        showPrompt();
        const auto text = typeBlind(e);
        if (!text) return std::nullopt;
        const auto value = typedValue(*text);
        if (value && accepted(*value)) return value;
    }
}

struct CircleAnswers {
    int colour;
    double start, stop, aspect;
};

std::optional<CircleAnswers> askCircle(Editor& e) {
    const auto colour = colourQuestion(e, "CIRCLE COLOR?", ColourForm::OneCharacter);
    if (!colour) return std::nullopt;
    const auto start = askNumber(
        e,
        [&] {
            clearStatusRow(e);
            printAt(e, kStatusRow, 1, "START POSITION <-6.28 to 6.28>");
        },
        angleAccepted);
    if (!start) return std::nullopt;
    const auto stop = askNumber(
        e,
        [&] {
            // The prompt is shown again after a refused number, so this beep sounds then too.
            e.machine.beep();
            printAt(e, kStatusRow, 1, "STOP POSITION  <-6.28 to 6.28>");
        },
        angleAccepted);
    if (!stop) return std::nullopt;
    const auto aspect = askNumber(
        e,
        [&] {
            e.machine.beep();
            printAt(e, kStatusRow, 1, "      ASPECT   <.001 to 180> ");
        },
        aspectAccepted);
    if (!aspect) return std::nullopt;
    // Zero passes the range checks and selects the default here: stop becomes 6.28, aspect 5/12. A
    // zero start is kept.
    return CircleAnswers{*colour, *start, *stop == 0 ? kStopDefault : *stop, *aspect == 0 ? kAspectDefault : *aspect};
}

}  // namespace

Resume circleTool(Editor& e) {
    const Point centre = e.state.anchor;
    const int radius = circleRadius(centre, e.state.cursor);
    if (const auto a = askCircle(e)) {
        // The dot is an inversion, so it must be off while the circle is drawn and put back over
        // the finished pixels; otherwise a circle through the cursor would mix with it.
        toggleCursorDot(e);
        drawCircle(e.display(), centre.x, centre.y, radius, a->colour, toSingle(a->start), toSingle(a->stop),
                   toSingle(a->aspect));
        restoreStatusRow(e);
        toggleCursorDot(e);
    } else {
        restoreStatusRow(e);
    }
    e.machine.beep();
    return Resume::ShowCoordinates;
}

}  // namespace ds
