#pragma once

namespace ds {

// This build's version, the project's version in CMake (such as "0.1.0").
const char* programVersion();

}  // namespace ds
