#include "renaming/errors.h"

namespace tarvel {

std::string errorBoxText(const std::string& message)
{
    // The last byte of a UTF-8 multibyte character is >= 0x80, so comparing
    // the last byte gives the same answer as comparing the last character.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        return message + ".";
    return message;
}

}  // namespace tarvel
