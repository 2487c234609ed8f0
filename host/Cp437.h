#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace ds {

// Code page 437 as Unicode: the control codes 1-31 and 127 are the symbols
// the adapter draws for them; code 0 reads as a blank.
char32_t cp437ToUnicode(std::uint8_t code);
std::optional<std::uint8_t> unicodeToCp437(char32_t cp);

void appendUtf8(std::string& out, char32_t cp);
// Decodes one UTF-8 character at `pos` and advances it; nullopt for a
// malformed sequence (pos then points past the bad byte).
std::optional<char32_t> decodeUtf8(std::string_view text, std::size_t& pos);

}  // namespace ds
