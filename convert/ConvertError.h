#pragma once

#include <stdexcept>
#include <string>

namespace ds {

// A file the converter cannot use or make; the text says what is wrong with
// it and is shown after the file's name.
class ConvertError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace ds
