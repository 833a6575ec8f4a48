/*
 * Pure ASCII names go through lowerAscii; others go from UTF-8 to UTF-16, through ICU's full case
 * folding and back to UTF-8, and any ICU failure on the way falls back to lowerAscii.
 */
#include "renaming/case_folding.h"

#include "renaming/text_rules.h"

#include <unicode/uchar.h>
#include <unicode/ustring.h>

#include <vector>

namespace tarvel {

std::string foldCase(std::string_view name)
{
    bool ascii = true;
    for (char c : name) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return lowerAscii(name);

    UErrorCode status = U_ZERO_ERROR;
    int32_t wide = 0;
    u_strFromUTF8(nullptr, 0, &wide, name.data(), static_cast<int32_t>(name.size()), &status);
    // The sizing call passes no buffer, so ICU reports the needed length with
    // U_BUFFER_OVERFLOW_ERROR, which is expected here and not a failure.
    if (status != U_BUFFER_OVERFLOW_ERROR && U_FAILURE(status)) return lowerAscii(name);
    std::vector<UChar> utf16(static_cast<std::size_t>(wide) + 1);
    status = U_ZERO_ERROR;
    u_strFromUTF8(utf16.data(), wide + 1, nullptr, name.data(), static_cast<int32_t>(name.size()), &status);
    if (U_FAILURE(status)) return lowerAscii(name);

    // Folding may lengthen a name (ß -> ss), never by more than three times.
    std::vector<UChar> folded(static_cast<std::size_t>(wide) * 3 + 1);
    const int32_t length = u_strFoldCase(folded.data(), static_cast<int32_t>(folded.size()), utf16.data(), wide,
                                         U_FOLD_CASE_DEFAULT, &status);
    if (U_FAILURE(status)) return lowerAscii(name);

    // One UTF-16 unit never needs more than three UTF-8 bytes; the extra byte is for the
    // terminator.
    std::string out(static_cast<std::size_t>(length) * 3 + 1, '\0');
    int32_t bytes = 0;
    u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &bytes, folded.data(), length, &status);
    if (U_FAILURE(status)) return lowerAscii(name);
    out.resize(static_cast<std::size_t>(bytes));
    return out;
}

}  // namespace tarvel
