#pragma once

#include <cstddef>
#include <string_view>

namespace ds {

// The fields of records read one after the other, in the file's bytes.
struct RecordFields {
    const char* first = nullptr;  // the first record
    std::size_t length = 0;       // the record length
    std::size_t width = 0;        // the field width
    long count = 0;

    std::string_view operator[](long i) const { return {first + static_cast<std::size_t>(i) * length, width}; }
};

}  // namespace ds
