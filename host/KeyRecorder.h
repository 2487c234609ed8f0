#pragma once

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

// How a recording ended, said in `message` when not simply complete.
struct RecordingEnd {
    enum class Kind {
        Complete,
        // The disk took no more: the file holds the keys up to there.
        Incomplete,
        // The script played is left as it was; the session is beside it.
        KeptBeside,
    };
    Kind kind = Kind::Complete;
    std::string message;
};

// Writes the keys a session receives as a key script while they come: one
// token each, a line ending after Enter or when the line is long, each on
// disk at once so that a crash keeps them all. A token is written whole or
// not at all, so that what a full disk leaves still replays.
struct RecordingOptions {
    // `path` is the script being played: the keys go beside it and replace
    // it only once the recording holds all of it (playedAll()).
    bool replacesPlayed = false;
    // The recording begins with the line that turns the extras on for its replay.
    bool extras = false;
};

class KeyRecorder {
public:
    // Starts a recording at `path` with its header. An earlier recording or
    // an empty file there is replaced; any other file is left alone, and
    // `problem` says why nothing was started.
    static std::unique_ptr<KeyRecorder> start(const std::string& path, std::string_view version, std::time_t when,
                                              std::string& problem, RecordingOptions options = {});
    ~KeyRecorder();
    KeyRecorder(const KeyRecorder&) = delete;
    KeyRecorder& operator=(const KeyRecorder&) = delete;

    // False when the key could not be written; from the first such key on
    // nothing more is written.
    [[nodiscard]] bool record(KeyEvent key);
    // A comment on a line of its own.
    [[nodiscard]] bool note(std::string_view comment);
    // Every key of the script played is in the recording.
    void playedAll() { playedAll_ = true; }
    // Closes the file; a recording beside the script played replaces it
    // when it holds all of it and was written to its end.
    [[nodiscard]] RecordingEnd finish();
    bool failed() const { return failed_; }
    const std::string& path() const { return path_; }

private:
    KeyRecorder(int fd, std::string path, std::string written)
        : fd_(fd), path_(std::move(path)), written_(std::move(written)) {}
    bool write(std::string_view text);
    void close();

    int fd_;
    std::string path_;     // where the recording belongs
    std::string written_;  // where it is written: path_, or beside it
    long long size_ = 0;
    std::size_t lineLength_ = 0;
    bool failed_ = false;
    bool playedAll_ = false;
};

}  // namespace ds
