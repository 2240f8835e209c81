// Included ahead of every file of the browser build (cmake/Web.cmake): the C++ library that
// comes with Debian's emscripten converts integers with <charconv> but not floating-point
// numbers, which the game uses for its dumps, settings texts and tune recipes. These give the
// same results through the C library: the shortest text that reads back as the same value, and
// strict parsing (no leading space or plus sign).
#pragma once
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <system_error>

namespace std {

namespace tt_charconv {
template <class F>
inline to_chars_result Shortest(char* first, char* last, F value, int maxDigits) {
    char buf[40];
    int n = 0;
    for (int digits = 1; digits <= maxDigits; ++digits) {
        n = snprintf(buf, sizeof buf, "%.*g", digits, static_cast<double>(value));
        if (static_cast<F>(strtod(buf, nullptr)) == value) break;
    }
    if (n <= 0 || n > last - first) return {last, errc::value_too_large};
    memcpy(first, buf, static_cast<size_t>(n));
    return {first + n, errc()};
}

template <class F>
inline from_chars_result Parse(const char* first, const char* last, F& value) {
    char buf[64];
    const size_t size = static_cast<size_t>(last - first) < sizeof buf - 1 ? static_cast<size_t>(last - first) : sizeof buf - 1;
    if (size == 0 || first[0] == ' ' || first[0] == '\t' || first[0] == '\n' || first[0] == '+')
        return {first, errc::invalid_argument};
    memcpy(buf, first, size);
    buf[size] = '\0';
    char* end = nullptr;
    errno = 0;
    const double parsed = strtod(buf, &end);
    if (end == buf) return {first, errc::invalid_argument};
    const char* stop = first + (end - buf);
    if (errno == ERANGE) return {stop, errc::result_out_of_range};
    value = static_cast<F>(parsed);
    return {stop, errc()};
}
}  // namespace tt_charconv

inline to_chars_result to_chars(char* first, char* last, float value) {
    return tt_charconv::Shortest(first, last, value, 9);
}
inline to_chars_result to_chars(char* first, char* last, double value) {
    return tt_charconv::Shortest(first, last, value, 17);
}
inline from_chars_result from_chars(const char* first, const char* last, float& value) {
    return tt_charconv::Parse(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value) {
    return tt_charconv::Parse(first, last, value);
}

}  // namespace std
