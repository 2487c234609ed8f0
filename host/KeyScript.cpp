#include "host/KeyScript.h"

#include "host/Cp437.h"
#include "host/KeyNames.h"
#include "host/PrintableText.h"

namespace ds {

namespace {

constexpr std::size_t kShownTokenBytes = 60;

std::string errorMessage(int line, const std::string& token, const std::string& reason) {
    std::string message = "line " + std::to_string(line) + ": " + reason;
    if (!token.empty()) message += " '" + printableText(token, kShownTokenBytes) + "'";
    return message;
}

}  // namespace

KeyScriptError::KeyScriptError(int l, std::string t, const std::string& reason)
    : std::runtime_error(errorMessage(l, t, reason)), line(l), token(std::move(t)) {}

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }

class LineParser {
public:
    LineParser(std::string_view line, int number, std::vector<KeyEvent>& out)
        : line_(line), number_(number), out_(out) {}

    void parse() {
        while (true) {
            while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
            if (pos_ >= line_.size() || line_[pos_] == ';') return;
            parseToken();
        }
    }

private:
    void parseToken() {
        const std::size_t start = pos_;
        std::vector<KeyEvent> keys;
        if (line_[pos_] == '"') {
            keys = quoted(start);
        } else {
            while (pos_ < line_.size() && !isBlank(line_[pos_]) && line_[pos_] != ';' &&
                   line_[pos_] != '*')
                ++pos_;
            const std::string_view name = line_.substr(start, pos_ - start);
            const auto key = keyForName(name);
            if (!key) fail(start, "unknown key");
            keys.push_back(*key);
        }
        const long times = repeat(start);
        if (pos_ < line_.size() && !isBlank(line_[pos_]) && line_[pos_] != ';')
            fail(start, "unexpected text after key");
        if (static_cast<long>(keys.size()) * times > kMaxScriptKeys - static_cast<long>(out_.size()))
            fail(start, "more than " + std::to_string(kMaxScriptKeys) + " keys in the script");
        for (long i = 0; i < times; ++i) out_.insert(out_.end(), keys.begin(), keys.end());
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
        if (line_[p] == '"') {
            for (++p; p < line_.size() && line_[p] != '"'; ++p)
                if (line_[p] == '\\' && p + 1 < line_.size()) ++p;
            if (p < line_.size()) ++p;
        }
        while (p < line_.size() && !isBlank(line_[p]) && line_[p] != ';') ++p;
        return p;
    }

    [[noreturn]] void fail(std::size_t start, const std::string& reason) {
        throw KeyScriptError(number_, std::string(line_.substr(start, tokenEnd(start) - start)),
                             reason);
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
    if (part.size() > kMaxScriptLineBytes - pending_.size()) refuseLongLine(line_);
    pending_.append(part);
}

void KeyScriptReader::parseLine(std::string_view line) {
    if (line.size() > kMaxScriptLineBytes) refuseLongLine(line_);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (line_ == 1) {
        std::string_view head = line;
        while (!head.empty() && isBlank(head.back())) head.remove_suffix(1);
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
