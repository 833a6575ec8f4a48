/*
 * Turns the start number's text into a signed 32-bit value: parse either accepts the text or
 * yields nothing, and convertStartNumber turns nothing into a ConvertError. Decimal values must
 * fit the signed range, while hexadecimal ones are read as a 32-bit pattern and may therefore come
 * out negative.
 */
#include "renaming/start_number.h"

#include "renaming/errors.h"

#include <optional>

namespace tarvel {
namespace {

int hexValue(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::optional<std::int32_t> parse(const std::string& text)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') ++pos;

    bool negative = false;
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-')) {
        negative = text[pos] == '-';
        ++pos;
    }

    bool hex = false;
    // The sign comes before the prefix, as in "-$10"; a lone "0" stays decimal because the "0x"
    // test needs a second character.
    if (pos < text.size() && (text[pos] == '$' || text[pos] == 'x' || text[pos] == 'X')) {
        hex = true;
        pos += 1;
    } else if (pos + 1 < text.size() && text[pos] == '0' && (text[pos + 1] == 'x' || text[pos + 1] == 'X')) {
        hex = true;
        pos += 2;
    }
    // Empty text, blanks only, a bare sign or a bare prefix end here; a trailing blank is rejected
    // later as a non-digit.
    if (pos == text.size()) return std::nullopt;

    std::uint64_t value = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = hex ? hexValue(text[pos]) : (text[pos] >= '0' && text[pos] <= '9' ? text[pos] - '0' : -1);
        if (digit < 0) return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        // Checked after every digit, so value stays below 0xFFFFFFFF * 16 + 16 and the 64-bit
        // arithmetic never overflows.
        if (value > 0xFFFFFFFFull) return std::nullopt;
    }

    if (hex) {
        // A 32-bit pattern: $FFFFFFFF is -1; the sign then negates it.
        const auto pattern = static_cast<std::uint32_t>(value);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    const std::int64_t signedValue = negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value);
    // So "-2147483648" is accepted, but "2147483648" is rejected.
    if (signedValue < INT32_MIN || signedValue > INT32_MAX) return std::nullopt;
    return static_cast<std::int32_t>(signedValue);
}

}  // namespace

std::int32_t convertStartNumber(const std::string& text)
{
    if (auto value = parse(text)) return *value;
    throw ConvertError("'" + text + "' ist kein gültiger Integerwert");
}

}  // namespace tarvel
