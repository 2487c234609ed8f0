#pragma once

#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <string_view>

#include "base/Key.h"

namespace ds {

// The first line of a recording: the program, its version and the time.
std::string recordingHeader(std::string_view version, std::time_t when);
// Whether a file that starts with `firstLine` is a recording, which another
// recording may replace.
bool isRecordingHeader(std::string_view firstLine);

// Writes the keys a session receives as a key script while they come: one
// token each, a line ending after Enter or when the line is long, flushed
// after every key so that a crash keeps them all.
class KeyRecorder {
public:
    // Starts a recording at `path` with its header. An earlier recording or
    // an empty file there is replaced; any other file is left alone, and
    // `problem` says why nothing was started. With `extras` the recording
    // begins with the line that turns them on for its replay.
    static std::unique_ptr<KeyRecorder> start(const std::string& path, std::string_view version,
                                              std::time_t when, std::string& problem,
                                              bool extras = false);
    ~KeyRecorder();
    KeyRecorder(const KeyRecorder&) = delete;
    KeyRecorder& operator=(const KeyRecorder&) = delete;

    // False when the key could not be written.
    bool record(KeyEvent key);
    // A comment on a line of its own.
    bool note(std::string_view comment);
    const std::string& path() const { return path_; }

private:
    KeyRecorder(std::FILE* file, std::string path) : file_(file), path_(std::move(path)) {}
    bool write(std::string_view text);

    std::FILE* file_;
    std::string path_;
    std::size_t lineLength_ = 0;
};

}  // namespace ds
