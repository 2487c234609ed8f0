/*
 * Writes the keys of a session to a text script that can be replayed, and decides whether the
 * target file may be overwritten. start() checks the target, opens it or a new file beside it, and
 * writes the header. record() and note() then share lineLength_ to know whether a line is open,
 * and both go through write(), which keeps size_ as the length of the good text. The first failed
 * write sets failed_ and stops all later output. finish() closes the file before it decides
 * whether a file written beside the script takes its place.
 */
#include "host/KeyRecorder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

#include "host/KeyNames.h"
#include "host/KeyScript.h"

namespace ds {

namespace {

constexpr std::string_view kHeaderStart = "; DOTSMITH ";
constexpr std::string_view kHeaderMark = " recording of ";
constexpr std::size_t kLineWidth = 72;
constexpr int kBesideNames = 100;

// The header line: the first, or the second after the extras line.
std::string firstLineOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::string line;
    std::getline(in, line);
    if (line == kExtrasLine) std::getline(in, line);
    return line;
}

// Why a recording may not go to `path`, or empty when it may.
std::string refusal(const std::string& path) {
    // A path whose status cannot be read counts as absent here, so the open in start() reports the
    // problem. A file that cannot be read gives an empty first line and is refused.
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return {};
    if (!std::filesystem::is_regular_file(status)) return "'" + path + "' is not a file";
    if (std::filesystem::file_size(path, ec) == 0 && !ec) return {};
    if (isRecordingHeader(firstLineOf(path))) return {};
    return "'" + path + "' is there and is not a recording; it is left as it is";
}

// A new file beside `path` (PATH.new, PATH.new2 ...), never one that is there.
int createBeside(const std::string& path, std::string& made) {
    // Tries PATH.new, then PATH.new2 up to PATH.new100. O_EXCL makes the open fail on a name in
    // use, and only that failure moves on to the next name; any other error ends the search.
    for (int n = 1; n <= kBesideNames; ++n) {
        made = path + ".new" + (n == 1 ? "" : std::to_string(n));
        const int fd = ::open(made.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

std::string recordingHeader(std::string_view version, std::time_t when) {
    char stamp[40] = "";
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S %z", std::localtime(&when));
    return std::string(kHeaderStart) + std::string(version) + std::string(kHeaderMark) + stamp;
}

// Must accept whatever recordingHeader() produces, or a later session could not replace its own
// recording.
bool isRecordingHeader(std::string_view firstLine) {
    return firstLine.starts_with(kHeaderStart) && firstLine.find(kHeaderMark) != std::string_view::npos;
}

std::unique_ptr<KeyRecorder> KeyRecorder::start(const std::string& path, std::string_view version, std::time_t when,
                                                std::string& problem, RecordingOptions options) {
    problem = refusal(path);
    if (!problem.empty()) return nullptr;
    std::string written = path;
    const int fd = options.replacesPlayed ? createBeside(path, written)
                                          : ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (fd < 0) {
        problem = "cannot write '" + written + "'";
        return nullptr;
    }
    std::unique_ptr<KeyRecorder> recorder(new KeyRecorder(fd, path, written));
    const std::string extrasLine = options.extras ? std::string(kExtrasLine) + "\n" : std::string();
    if (!recorder->write(extrasLine + recordingHeader(version, when) + "\n") ||
        !recorder->note("replay it on a copy of the drive as it was at the start:") ||
        !recorder->note("  dotsmith-replay --keys THIS-FILE --drive COPY")) {
        problem = "cannot write '" + written + "'";
        recorder->close();
        std::remove(written.c_str());
        return nullptr;
    }
    return recorder;
}

KeyRecorder::~KeyRecorder() { close(); }

void KeyRecorder::close() {
    if (fd_ < 0) return;
    // Ends an open line. After a failed write this does nothing, and fd_ = -1 lets the destructor
    // follow finish() without closing twice.
    if (lineLength_ > 0) (void)write("\n");
    ::close(fd_);
    fd_ = -1;
}

// All of `text` or, when the disk takes only part of it, none: the file is
// cut back to where it was.
bool KeyRecorder::write(std::string_view text) {
    if (failed_ || fd_ < 0) return false;
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd_, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            failed_ = true;
            // With size_ at 500 and 3 of 5 bytes taken, the file is cut back to 500. The file
            // offset stays behind at 503, which does not matter since failed_ blocks further
            // writes.
            if (done > 0) (void)::ftruncate(fd_, size_);
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    size_ += static_cast<long long>(text.size());
    return true;
}

bool KeyRecorder::record(KeyEvent key) {
    const auto token = tokenForKey(key);
    // A key no name reads back as would throw the replay off from here on;
    // the comment says where.
    if (!token)
        return note("a key without a name: character " + std::to_string(key.ch) + ", code " + std::to_string(key.scan));
    std::string out;
    std::size_t length = lineLength_;
    // The 1 is the blank between tokens: at length 61 a token of 10 makes 72 and still fits, at 62
    // it starts a new line.
    if (length > 0 && length + 1 + token->size() > kLineWidth) {
        out = "\n";
        length = 0;
    }
    if (length > 0) {
        out += ' ';
        ++length;
    }
    out += *token;
    length += token->size();
    if (key == KeyEvent{13, 0}) {
        out += '\n';
        length = 0;
    }
    if (!write(out)) return false;
    // Updated only after the write succeeded, so it describes what the file really holds.
    lineLength_ = length;
    return true;
}

bool KeyRecorder::note(std::string_view comment) {
    std::string out = lineLength_ > 0 ? "\n" : "";
    out += "; " + std::string(comment) + "\n";
    if (!write(out)) return false;
    lineLength_ = 0;
    return true;
}

RecordingEnd KeyRecorder::finish() {
    // Closing comes first because its final newline can still fail and set failed_.
    close();
    RecordingEnd end;
    if (failed_) {
        end.kind = RecordingEnd::Kind::Incomplete;
        end.message = "the recording '" + written_ + "' could not be written to its end (" +
                      "is the disk full?): it holds the keys up to there";
    }
    if (written_ == path_) return end;
    // The rename puts the new recording in place of the played script in one step; if it fails,
    // both files stay.
    if (!failed_ && playedAll_ && std::rename(written_.c_str(), path_.c_str()) == 0) return end;
    end.kind = failed_ ? RecordingEnd::Kind::Incomplete : RecordingEnd::Kind::KeptBeside;
    end.message = "'" + path_ + "' is left as it was, as the recording does not hold all of it; this " +
                  "session's keys are in '" + written_ + "'";
    return end;
}

}  // namespace ds
