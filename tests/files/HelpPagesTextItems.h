#pragma once

// A reader of the items of a text data file, by the sequential-input rules,
// for the tests of the shipped help pages and fonts: it needs no drive or
// open file, only the bytes.

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace ds::test {

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class TextItems {
public:
    static constexpr std::size_t kItemLimit = 255;
    static constexpr char kEndMark = 0x1A;

    explicit TextItems(std::string data) : data_(std::move(data)) {}

    bool atEnd() const { return pos_ >= data_.size() || data_[pos_] == kEndMark || ended_; }
    // Where the next item starts: for reports.
    std::size_t offset() const { return pos_; }
    // True when the last string item was cut at the item limit.
    bool lastWasSplit() const { return split_; }

    std::string readString() {
        skipSpaces();
        if (atEnd()) throw std::runtime_error("input past end");
        split_ = false;
        std::string item;
        bool quoted = data_[pos_] == '"';
        if (quoted) {
            ++pos_;
            while (more() && data_[pos_] != '"' && store(item, data_[pos_])) ++pos_;
            if (more() && data_[pos_] == '"' && !split_) {
                ++pos_;
                skipSpaces();
                if (more() && data_[pos_] == ',') ++pos_;
                else if (more() && data_[pos_] == '\r') endLine();
            }
        } else {
            collect(item, false);
        }
        if (quoted) return item;  // quotes keep the text exactly, outer blanks included
        std::size_t first = item.find_first_not_of(" \t\n");
        if (first == std::string::npos) return {};
        return item.substr(first, item.find_last_not_of(' ') - first + 1);
    }

    int readInteger() {
        skipSpaces();
        if (atEnd()) throw std::runtime_error("input past end");
        std::string text;
        if (collect(text, true)) {
            skipSpaces();
            if (more() && data_[pos_] == ',') ++pos_;
            else if (more() && data_[pos_] == '\r') endLine();
        }
        long value = std::strtol(text.c_str(), nullptr, 10);  // no number gives 0
        if (value < -32768 || value > 32767) throw std::runtime_error("overflow");
        return static_cast<int>(value);
    }

private:
    bool more() {
        if (pos_ < data_.size() && data_[pos_] == kEndMark) ended_ = true;
        return !ended_ && pos_ < data_.size();
    }
    void skipSpaces() {
        while (more() && data_[pos_] == ' ') ++pos_;
    }
    void endLine() {  // at a carriage return: it and a line feed after it
        ++pos_;
        if (more() && data_[pos_] == '\n') ++pos_;
    }
    // Stores one character; false once the item is full.
    bool store(std::string& item, char c) {
        if (c != '\0') item += c;
        if (item.size() == kItemLimit) {
            ++pos_;
            split_ = true;
            return false;
        }
        return true;
    }
    // An unquoted item up to a comma or a carriage return (and, for a
    // number, a blank). Returns true when a blank ended it.
    bool collect(std::string& item, bool endAtSpace) {
        while (more()) {
            char c = data_[pos_];
            if (c == ',') {
                ++pos_;
                return false;
            }
            if (c == '\r') {
                endLine();
                return false;
            }
            if (endAtSpace && c == ' ') return true;
            if (c == '\n') {  // dropped, and a carriage return right after it too
                ++pos_;
                if (more() && data_[pos_] == '\r') ++pos_;
                continue;
            }
            if (!store(item, c)) return false;
            ++pos_;
        }
        return false;
    }

    std::string data_;
    std::size_t pos_ = 0;
    bool ended_ = false;
    bool split_ = false;
};

}  // namespace ds::test
