#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Strings are UTF-8; code that indexes by character works on the decoded form. Malformed bytes become U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
// Into a string whose memory is used again.
void DecodeUtf8(std::string_view text, std::u32string& characters);
std::string EncodeUtf8(std::u32string_view text);

// Keeps empty pieces. The pieces point into the text.
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string_view Trim(std::string_view text);
// What stands before the last mark, one in the last place not counting; empty when no mark stands after the first
// character. "a/b.c.png" gives "a/b.c" for '.', and "a/b/" gives "a" for '/'.
std::string_view BeforeLast(std::string_view text, char mark);

} // namespace engine
