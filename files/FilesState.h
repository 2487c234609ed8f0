/*
 * Keeps what file and help operations carry from one step to the next.
 */
#pragma once

#include <string>
#include <vector>

namespace ds {

// 200 rows of 80 bytes; the gaps between banks are left out.
inline constexpr int kScreenStashBytes = 16000;

struct FilesState {
    bool ioFailed = false;
    std::string pictureName;
    int helpPage = 1;
    std::vector<unsigned char> screenStash = std::vector<unsigned char>(kScreenStashBytes);
};

}  // namespace ds
