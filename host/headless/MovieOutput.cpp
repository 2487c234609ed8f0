/*
 * Feeds the movie's bytes into an output file and settles both at the end.
 */
#include "host/headless/MovieOutput.h"

namespace ds {

bool MovieOutput::start(const std::string& path, MovieSize size) {
    std::optional<OutputFile> created = OutputFile::create(path);
    if (!created) return false;
    file_.emplace(std::move(*created));
    movie_.emplace([this](const std::uint8_t* data, std::size_t n) { return file_->write(data, n); }, size);
    return true;
}

bool MovieOutput::finish(const DisplayState& display, double movieMs) {
    const bool made = movie_ && movie_->finish(display, movieMs);
    // The movie writes through file_, so it goes first. Without a movie, made is false and
    // commit() is not reached.
    movie_.reset();
    const bool written = made && file_->commit();
    file_.reset();  // a movie not made leaves no scratch file behind
    return written;
}

}  // namespace ds
