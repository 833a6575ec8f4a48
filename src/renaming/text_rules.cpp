/*
 * Byte-level text helpers for the rename run, for case folding, own-file detection, extensions and
 * number formatting; none of them treats multibyte characters as units.
 */
#include "renaming/text_rules.h"

namespace tarvel {

std::string lowerAscii(std::string_view text)
{
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

bool isLeftAlone(std::string_view name)
{
    return name.size() >= 4 && lowerAscii(name.substr(0, 4)) == "tarv";
}

std::string extensionOf(std::string_view name)
{
    // rfind finds the last dot, so "a.tar.GZ" yields ".gz" and ".profile" yields the whole name.
    const auto dot = name.rfind('.');
    return dot == std::string_view::npos ? std::string() : lowerAscii(name.substr(dot));
}

int digitCount(std::int64_t n)
{
    // Negating in unsigned arithmetic keeps INT64_MIN from overflowing, and its magnitude still
    // fits in 64 bits.
    std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    int digits = 1;
    while (magnitude >= 10) {
        magnitude /= 10;
        ++digits;
    }
    return digits;
}

std::string numberText(std::int64_t n, int width)
{
    const std::uint64_t magnitude = n < 0 ? 0 - static_cast<std::uint64_t>(n) : static_cast<std::uint64_t>(n);
    std::string digits = std::to_string(magnitude);
    if (static_cast<int>(digits.size()) < width) digits.insert(0, static_cast<std::size_t>(width) - digits.size(), '0');
    return n < 0 ? "-" + digits : digits;
}

}  // namespace tarvel
