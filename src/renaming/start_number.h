#pragma once
#include <cstdint>
#include <string>

namespace tarvel {

// Reads the start number as the spin edit's text: leading blanks, one sign,
// then decimal digits or a hexadecimal form ("$", "x", "X", "0x", "0X").
// Throws ConvertError("'<text>' ist kein gültiger Integerwert") otherwise.
std::int32_t convertStartNumber(const std::string& text);

}  // namespace tarvel
