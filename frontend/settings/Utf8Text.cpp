// UTF-8 checks for the names the tables store: what reads as text, and
// what the store may hold.

#include "frontend/settings/Utf8Text.h"

#include <cstring>

std::size_t Utf8SequenceLength(const char* text, std::size_t remaining)
{
    if (remaining == 0)
        return 0;
    const unsigned char* s = reinterpret_cast<const unsigned char*>(text);
    unsigned char lead = s[0];
    if (lead < 0x80)
        return 1;

    std::size_t length;
    unsigned char low = 0x80; // bounds of the second byte, which rule out
    unsigned char high = 0xBF; // overlong forms, surrogates and > U+10FFFF
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0)
            low = 0xA0;
        else if (lead == 0xED)
            high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F;
    } else {
        return 0;
    }
    if (remaining < length || s[1] < low || s[1] > high)
        return 0;
    for (std::size_t i = 2; i < length; ++i)
        if (s[i] < 0x80 || s[i] > 0xBF)
            return 0;
    return length;
}

bool IsUtf8(const char* text, std::size_t length)
{
    std::size_t at = 0;
    while (at < length) {
        std::size_t step = Utf8SequenceLength(text + at, length - at);
        if (step == 0)
            return false;
        at += step;
    }
    return true;
}

std::string WritableText(const char* text)
{
    std::string result;
    if (!text)
        return result;
    std::size_t length = std::strlen(text);
    std::size_t at = 0;
    while (at < length) {
        unsigned char c = static_cast<unsigned char>(text[at]);
        std::size_t step = Utf8SequenceLength(text + at, length - at);
        // XML has no place for control characters, not even escaped.
        if (step == 0 || c < 0x20 || c == 0x7F) {
            result += '?';
            at += 1;
        } else {
            result.append(text + at, step);
            at += step;
        }
    }
    return result;
}
