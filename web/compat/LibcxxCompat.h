#pragma once
// The C++20 library parts the game uses that Debian's Emscripten (its libc++ of LLVM 14) lacks:
// std::bit_cast, and std::to_chars / std::from_chars of floating-point numbers. Force-included
// into every file of the web build (CMakePresets.json, preset "web"); the desktop build never
// sees it. to_chars writes what the standard asks of it, the shortest text that reads back to
// the same value, in fixed or scientific notation, whichever is shorter (fixed on a tie), so
// the web build prints the numbers the desktop prints.

#include <strings.h>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

// The implementations, in a namespace of their own so the desktop tests can compare them with
// its standard library (tests/web).
namespace web_compat {

using std::errc;
using std::from_chars_result;
using std::to_chars_result;

// strtof or strtod, whichever reads a T; `end`, when given, gets where the number stops.
template <class T>
inline T ReadBack(const char* text, char** end = nullptr) {
    if constexpr (sizeof(T) == sizeof(float)) {
        return strtof(text, end);
    } else {
        return strtod(text, end);
    }
}

// Copies `text` (`size` bytes) to [first, last), or says the room is too small.
inline to_chars_result Put(char* first, char* last, const char* text, size_t size) {
    if (static_cast<size_t>(last - first) < size) {
        return {last, errc::value_too_large};
    }
    memcpy(first, text, size);
    return {first + size, errc{}};
}

template <class T>
to_chars_result ShortestToChars(char* first, char* last, T value) {
    if (std::isnan(value)) {
        return std::signbit(value) ? Put(first, last, "-nan", 4) : Put(first, last, "nan", 3);
    }
    if (std::isinf(value)) {
        return value < 0 ? Put(first, last, "-inf", 4) : Put(first, last, "inf", 3);
    }
    // The fewest significant digits that read back to `value`: "d.ddde±x".
    char scientific[40];
    const int most = sizeof(T) == sizeof(float) ? 9 : 17;
    for (int digits = 1; digits <= most; ++digits) {
        snprintf(scientific, sizeof scientific, "%.*e", digits - 1, static_cast<double>(value));
        if (ReadBack<T>(scientific) == value) {
            break;
        }
    }
    const bool negative = scientific[0] == '-';
    const char* mantissa = scientific + (negative ? 1 : 0);
    const char* e = strchr(mantissa, 'e');
    char digits[20];
    int count = 0;
    for (const char* c = mantissa; c < e; ++c) {
        if (*c != '.') {
            digits[count++] = *c;
        }
    }
    while (count > 1 && digits[count - 1] == '0') {
        --count;
    }
    const int exponent = value == 0 ? 0 : atoi(e + 1);

    char fixed[400];
    int fixedSize = 0;
    char sci[40];
    int sciSize = 0;
    if (negative) {
        fixed[fixedSize++] = '-';
        sci[sciSize++] = '-';
    }
    if (exponent >= count - 1) {
        // A whole number: its exact digits, as printf's %f writes them.
        fixedSize = snprintf(fixed, sizeof fixed, "%.0f", static_cast<double>(value));
    } else if (exponent >= 0) {
        memcpy(fixed + fixedSize, digits, exponent + 1);
        fixedSize += exponent + 1;
        fixed[fixedSize++] = '.';
        memcpy(fixed + fixedSize, digits + exponent + 1, count - exponent - 1);
        fixedSize += count - exponent - 1;
    } else {
        fixed[fixedSize++] = '0';
        fixed[fixedSize++] = '.';
        for (int i = 0; i < -exponent - 1; ++i) {
            fixed[fixedSize++] = '0';
        }
        memcpy(fixed + fixedSize, digits, count);
        fixedSize += count;
    }
    sci[sciSize++] = digits[0];
    if (count > 1) {
        sci[sciSize++] = '.';
        memcpy(sci + sciSize, digits + 1, count - 1);
        sciSize += count - 1;
    }
    sciSize += snprintf(sci + sciSize, sizeof sci - sciSize, "e%c%02d", exponent < 0 ? '-' : '+',
                        exponent < 0 ? -exponent : exponent);
    return fixedSize <= sciSize ? Put(first, last, fixed, fixedSize)
                                : Put(first, last, sci, sciSize);
}

// from_chars of chars_format::general: no leading blanks, no '+', no hexadecimal.
template <class T>
from_chars_result FromChars(const char* first, const char* last, T& value) {
    char text[128];
    const size_t size = static_cast<size_t>(last - first) < sizeof text - 1
                            ? static_cast<size_t>(last - first)
                            : sizeof text - 1;
    memcpy(text, first, size);
    text[size] = '\0';
    const char* body = text[0] == '-' ? text + 1 : text;
    const bool number = (*body >= '0' && *body <= '9') || *body == '.' ||
                        strncasecmp(body, "inf", 3) == 0 || strncasecmp(body, "nan", 3) == 0;
    if (!number) {
        return {first, errc::invalid_argument};
    }
    if (body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) {
        text[body - text + 1] = '\0';  // "0x..." reads as 0, up to the 'x'
    }
    char* end = nullptr;
    errno = 0;
    const T read = ReadBack<T>(text, &end);
    if (end == text) {
        return {first, errc::invalid_argument};
    }
    if (errno == ERANGE) {
        return {first + (end - text), errc::result_out_of_range};
    }
    value = read;
    return {first + (end - text), errc{}};
}

}  // namespace web_compat

#if defined(__EMSCRIPTEN__) && defined(_LIBCPP_VERSION) && _LIBCPP_VERSION < 15000

namespace std {

#if !defined(__cpp_lib_bit_cast)
template <class To, class From>
constexpr To bit_cast(const From& from) noexcept {
    return __builtin_bit_cast(To, from);
}
#endif

inline to_chars_result to_chars(char* first, char* last, float value) {
    return web_compat::ShortestToChars(first, last, value);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return web_compat::ShortestToChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return web_compat::FromChars(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return web_compat::FromChars(first, last, value);
}

}  // namespace std

#endif
