// UTF-8 checks for the names the tables store: what reads as text, and
// what the store may hold.

#ifndef QUORVATH_SETTINGS_UTF8TEXT_H
#define QUORVATH_SETTINGS_UTF8TEXT_H

#include <cstddef>
#include <string>

// The length of the well-formed UTF-8 sequence at text (1 to 4 bytes), or 0
// when the bytes there are not one: overlong forms, surrogates and code
// points past U+10FFFF are refused, as is a sequence cut short.
std::size_t Utf8SequenceLength(const char* text, std::size_t remaining);

bool IsUtf8(const char* text, std::size_t length);

// text as the property list may hold it: each byte that does not belong to
// a well-formed sequence, and each control character, becomes '?'.
std::string WritableText(const char* text);

#endif
