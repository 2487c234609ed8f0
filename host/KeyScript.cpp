/*
 * Turns key script text into a list of key events, a line at a time. KeyScriptReader cuts the fed
 * pieces at newlines, holds an unfinished line in pending_, and gives each full line to a
 * LineParser, which appends to the reader's keys_. The parser walks the line with one cursor,
 * pos_, that its methods move past what they have read. The first thing that cannot be read throws
 * KeyScriptError with the line number, so line_ advances only after a line is parsed. finish()
 * must come last, as it parses a final line without a newline and moves the keys out.
 */
#include "host/KeyScript.h"

#include <algorithm>

#include "host/Cp437.h"
#include "host/KeyNames.h"
#include "host/PrintableText.h"

namespace ds {

namespace {

// Limits only the message; the error's token member keeps the full text.
constexpr std::size_t kShownTokenBytes = 60;

std::string errorMessage(int line, const std::string& token, const std::string& reason) {
    std::string message = "line " + std::to_string(line) + ": " + reason;
    if (!token.empty()) message += " '" + printableText(token, kShownTokenBytes) + "'";
    return message;
}

}  // namespace

// The base is built before the members, so the message reads t before it is moved into token.
KeyScriptError::KeyScriptError(int l, std::string t, const std::string& reason)
    : std::runtime_error(errorMessage(l, t, reason)), line(l), token(std::move(t)) {}

namespace {

// Counting '\r' as a blank lets stray carriage returns pass between tokens.
bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

class LineParser {
public:
    LineParser(std::string_view line, int number, std::vector<KeyEvent>& out)
        : line_(line), number_(number), out_(out) {}

    void parse() {
        while (true) {
            while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
            // A ';' opens a comment only between tokens; inside quotes it is ordinary text.
            if (pos_ >= line_.size() || line_[pos_] == ';') return;
            parseToken();
        }
    }

private:
    // Reads one token and appends its keys: "ab"*3 in a script gives keys of size 2 and times 3,
    // so six events, a b a b a b. An empty text adds none.
    void parseToken() {
        const std::size_t start = pos_;
        std::vector<KeyEvent> keys;
        if (line_[pos_] == '"') {
            keys = quoted(start);
        } else {
            while (pos_ < line_.size() && !isBlank(line_[pos_]) && line_[pos_] != ';' && line_[pos_] != '*') ++pos_;
            const std::string_view name = line_.substr(start, pos_ - start);
            // A point checks its own ending and takes no repeat count, so it skips the steps
            // below.
            if (isPointName(name)) return point(start);
            const auto key = keyForName(name);
            if (!key) fail(start, "unknown key");
            keys.push_back(*key);
        }
        const long times = repeat(start);
        if (pos_ < line_.size() && !isBlank(line_[pos_]) && line_[pos_] != ';')
            fail(start, "unexpected text after key");
        // Checked before inserting, so a huge repeat fails without first taking the memory. out_
        // holds the keys of earlier lines too, which makes the limit one for the whole script.
        if (static_cast<long>(keys.size()) * times > kMaxScriptKeys - static_cast<long>(out_.size()))
            fail(start, "more than " + std::to_string(kMaxScriptKeys) + " keys in the script");
        for (long i = 0; i < times; ++i) out_.insert(out_.end(), keys.begin(), keys.end());
    }

    // "Point X Y": the name, then two whole numbers on the same line.
    void point(std::size_t start) {
        const long x = coordinate(start);
        const long y = coordinate(start);
        if (pos_ < line_.size() && line_[pos_] == '*') fail(start, "a point takes no repeat count", pos_);
        if (pos_ < line_.size() && !isBlank(line_[pos_]) && line_[pos_] != ';')
            fail(start, "unexpected text after point", pos_);
        const auto event = pointOnPage(x, y);
        if (!event) fail(start, "point off the page (X 0-639, Y 0-199)", pos_);
        if (static_cast<long>(out_.size()) >= kMaxScriptKeys)
            fail(start, "more than " + std::to_string(kMaxScriptKeys) + " keys in the script", pos_);
        out_.push_back(*event);
    }

    // A blank, then a whole number with an optional sign; a number too long
    // to be on the page reads as one that is off it.
    long coordinate(std::size_t start) {
        const std::size_t before = pos_;
        while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
        // The blank is required before both numbers, so "Point 10-5" fails at the second one.
        if (pos_ == before) fail(start, "a point needs X and Y", pos_);
        std::size_t p = pos_;
        bool negative = false;
        if (p < line_.size() && (line_[p] == '-' || line_[p] == '+')) negative = line_[p++] == '-';
        long n = 0;
        const std::size_t digits = p;
        // Every digit is consumed, but n stops growing once it reaches a million: 12345678901
        // reads as 1234567. That cannot overflow and is still far off the page.
        for (; p < line_.size() && line_[p] >= '0' && line_[p] <= '9'; ++p)
            if (n < 1'000'000) n = n * 10 + (line_[p] - '0');
        if (p == digits) fail(start, "a point needs X and Y", p);
        pos_ = p;
        return negative ? -n : n;
    }

    std::vector<KeyEvent> quoted(std::size_t start) {
        std::vector<KeyEvent> keys;
        ++pos_;
        while (true) {
            if (pos_ >= line_.size()) fail(start, "unterminated text");
            const char c = line_[pos_];
            if (c == '"') {
                ++pos_;
                return keys;
            }
            if (c == '\\') {
                if (pos_ + 1 >= line_.size() || (line_[pos_ + 1] != '"' && line_[pos_ + 1] != '\\'))
                    fail(start, "bad escape in text");
                keys.push_back(KeyEvent{static_cast<std::uint8_t>(line_[pos_ + 1]), 0});
                pos_ += 2;
                continue;
            }
            // decodeUtf8 moves pos_ past the character it reads, which is what advances this loop.
            const auto cp = decodeUtf8(line_, pos_);
            const auto code = cp ? unicodeToCp437(*cp) : std::nullopt;
            if (!code) fail(start, "character outside the character set in text");
            keys.push_back(KeyEvent{*code, 0});
        }
    }

    long repeat(std::size_t start) {
        if (pos_ >= line_.size() || line_[pos_] != '*') return 1;
        ++pos_;
        long n = 0;
        const std::size_t digits = pos_;
        while (pos_ < line_.size() && line_[pos_] >= '0' && line_[pos_] <= '9') {
            n = n * 10 + (line_[pos_] - '0');
            // Stopping at the first value over the limit keeps n from overflowing however many
            // digits follow. A count of 0 or a bare '*' is refused below.
            if (n > kMaxKeyRepeat) break;
            ++pos_;
        }
        if (pos_ == digits || n < 1 || n > kMaxKeyRepeat) fail(start, "bad repeat count");
        return n;
    }

    // Where the token that starts at `start` ends: past its closing quote (or
    // the line's end) for text, then up to the next blank or comment.
    std::size_t tokenEnd(std::size_t start) const {
        std::size_t p = start;
        // An escaped quote must not end the text here, so the character after a backslash is
        // skipped.
        if (line_[p] == '"') {
            for (++p; p < line_.size() && line_[p] != '"'; ++p)
                if (line_[p] == '\\' && p + 1 < line_.size()) ++p;
            if (p < line_.size()) ++p;
        }
        while (p < line_.size() && !isBlank(line_[p]) && line_[p] != ';') ++p;
        return p;
    }

    [[noreturn]] void fail(std::size_t start, const std::string& reason) { fail(start, reason, start); }
    // A token of several words ("Point X Y") is shown up to the end of the
    // word at `at`.
    [[noreturn]] void fail(std::size_t start, const std::string& reason, std::size_t at) {
        // For "Point 700 5 ;x" the position `at` is the blank after 5, so the error shows "Point
        // 700 5". When `at` is past the line, the rest of the line is shown.
        std::size_t end = at < line_.size() ? std::max(tokenEnd(start), tokenEnd(at)) : line_.size();
        while (end > start && isBlank(line_[end - 1])) --end;
        throw KeyScriptError(number_, std::string(line_.substr(start, end - start)), reason);
    }

    std::string_view line_;
    std::size_t pos_ = 0;
    int number_;
    std::vector<KeyEvent>& out_;
};

[[noreturn]] void refuseLongLine(int line) {
    throw KeyScriptError(line, "", "line longer than " + std::to_string(kMaxScriptLineBytes) + " bytes");
}

}  // namespace

void KeyScriptReader::keep(std::string_view part) {
    // pending_ never grows past the limit, so the subtraction cannot wrap below zero.
    if (part.size() > kMaxScriptLineBytes - pending_.size()) refuseLongLine(line_);
    pending_.append(part);
}

void KeyScriptReader::parseLine(std::string_view line) {
    // Needed for a line that arrived whole in one piece and so never went through keep().
    if (line.size() > kMaxScriptLineBytes) refuseLongLine(line_);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line_ == 1) {
        std::string_view head = line;
        while (!head.empty() && isBlank(head.back())) head.remove_suffix(1);
        // Blanks after the extras line are ignored, blanks before it are not.
        extras_ = head == kExtrasLine;
    }
    LineParser(line, line_, keys_).parse();
}

void KeyScriptReader::feed(std::string_view bytes) {
    for (std::size_t end; (end = bytes.find('\n')) != std::string_view::npos;) {
        if (pending_.empty()) {
            parseLine(bytes.substr(0, end));
        } else {
            keep(bytes.substr(0, end));
            parseLine(pending_);
            pending_.clear();
        }
        bytes.remove_prefix(end + 1);
        ++line_;
    }
    keep(bytes);
}

// The reader is spent afterwards, except that extras() can still be asked.
std::vector<KeyEvent> KeyScriptReader::finish() {
    if (!pending_.empty()) parseLine(pending_);
    pending_.clear();
    return std::move(keys_);
}

std::vector<KeyEvent> parseKeyScript(std::string_view script) {
    KeyScriptReader reader;
    reader.feed(script);
    return reader.finish();
}

}  // namespace ds
