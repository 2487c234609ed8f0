#pragma once

// Marks a function to be built once for each width of vector unit (16, 32
// and 64 bytes); the program picks the version for its processor when it
// starts, so the build serves any x86-64 and still uses the widest unit.
// Code it inlines is built into each version.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__)) && !defined(__EMSCRIPTEN__)
#define DOTSMITH_EACH_VECTOR_WIDTH __attribute__((target_clones("default", "avx2", "arch=x86-64-v4")))
#else
#define DOTSMITH_EACH_VECTOR_WIDTH
#endif
