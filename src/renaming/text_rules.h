#pragma once
// Naming rules of the rename run. Names are bytes; only A-Z are ever case-folded.

#include <cstdint>
#include <string>
#include <string_view>

namespace tarvel {

// A-Z become a-z; every other byte (umlauts included) stays as it is.
std::string lowerAscii(std::string_view text);

// Entries beginning with "Tarv" in any letter case are the program's own and
// are never renamed.
bool isLeftAlone(std::string_view name);

// From the last dot to the end, lower-cased; empty when the name has no dot.
std::string extensionOf(std::string_view name);

// Digits of the magnitude: 0 -> 1, -42 -> 2.
int digitCount(std::int64_t n);

// n zero-padded to width digits; a negative n is "-" and its padded magnitude.
std::string numberText(std::int64_t n, int width);

}  // namespace tarvel
