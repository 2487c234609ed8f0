#include "host/KeyRecorder.h"

#include <filesystem>
#include <fstream>

#include "host/KeyNames.h"
#include "host/KeyScript.h"

namespace ds {

namespace {

constexpr std::string_view kHeaderStart = "; DOTSMITH ";
constexpr std::string_view kHeaderMark = " recording of ";
constexpr std::size_t kLineWidth = 72;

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
    std::error_code ec;
    const auto status = std::filesystem::status(path, ec);
    if (!std::filesystem::exists(status)) return {};
    if (!std::filesystem::is_regular_file(status)) return "'" + path + "' is not a file";
    if (std::filesystem::file_size(path, ec) == 0 && !ec) return {};
    if (isRecordingHeader(firstLineOf(path))) return {};
    return "'" + path + "' is there and is not a recording; it is left as it is";
}

}  // namespace

std::string recordingHeader(std::string_view version, std::time_t when) {
    char stamp[40] = "";
    std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S %z", std::localtime(&when));
    return std::string(kHeaderStart) + std::string(version) + std::string(kHeaderMark) + stamp;
}

bool isRecordingHeader(std::string_view firstLine) {
    return firstLine.starts_with(kHeaderStart) && firstLine.find(kHeaderMark) != std::string_view::npos;
}

std::unique_ptr<KeyRecorder> KeyRecorder::start(const std::string& path, std::string_view version,
                                                std::time_t when, std::string& problem,
                                                bool extras) {
    problem = refusal(path);
    if (!problem.empty()) return nullptr;
    std::FILE* file = std::fopen(path.c_str(), "w");
    if (!file) {
        problem = "cannot write '" + path + "'";
        return nullptr;
    }
    std::unique_ptr<KeyRecorder> recorder(new KeyRecorder(file, path));
    const std::string extrasLine = extras ? std::string(kExtrasLine) + "\n" : std::string();
    if (!recorder->write(extrasLine + recordingHeader(version, when) + "\n") ||
        !recorder->note("replay it on a copy of the drive as it was at the start:") ||
        !recorder->note("  dotsmith-replay --keys THIS-FILE --drive COPY")) {
        problem = "cannot write '" + path + "'";
        return nullptr;
    }
    return recorder;
}

KeyRecorder::~KeyRecorder() {
    if (lineLength_ > 0) write("\n");
    std::fclose(file_);
}

bool KeyRecorder::write(std::string_view text) {
    return std::fwrite(text.data(), 1, text.size(), file_) == text.size() && std::fflush(file_) == 0;
}

bool KeyRecorder::record(KeyEvent key) {
    const auto token = tokenForKey(key);
    // A key no name reads back as would throw the replay off from here on;
    // the comment says where.
    if (!token)
        return note("a key without a name: character " + std::to_string(key.ch) + ", code " +
                    std::to_string(key.scan));
    std::string out;
    if (lineLength_ > 0 && lineLength_ + 1 + token->size() > kLineWidth) {
        out = "\n";
        lineLength_ = 0;
    }
    if (lineLength_ > 0) {
        out += ' ';
        ++lineLength_;
    }
    out += *token;
    lineLength_ += token->size();
    if (key == KeyEvent{13, 0}) {
        out += '\n';
        lineLength_ = 0;
    }
    return write(out);
}

bool KeyRecorder::note(std::string_view comment) {
    std::string out = lineLength_ > 0 ? "\n" : "";
    lineLength_ = 0;
    out += "; " + std::string(comment) + "\n";
    return write(out);
}

}  // namespace ds
