#pragma once

#include <optional>
#include <string>

#include "host/FileOutput.h"
#include "host/headless/ScreenMovie.h"

namespace ds {

// The replay's movie, written to its file as it is made, so that a long run
// holds no more of it than a frame; the file takes its name only when the
// movie is whole.
class MovieOutput {
public:
    MovieOutput() = default;
    MovieOutput(const MovieOutput&) = delete;
    MovieOutput& operator=(const MovieOutput&) = delete;

    // False when the file cannot be made; finish() then fails too.
    [[nodiscard]] bool start(const std::string& path, MovieSize size);

    void look(const DisplayState& display, double movieMs) {
        if (movie_) movie_->look(display, movieMs);
    }

    // The last frame, then the file in place; false when it could not be written.
    [[nodiscard]] bool finish(const DisplayState& display, double movieMs);

private:
    std::optional<OutputFile> file_;  // outlives the movie, which writes to it
    std::optional<ScreenMovie> movie_;
};

}  // namespace ds
