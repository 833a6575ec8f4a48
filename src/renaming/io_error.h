#pragma once
#include "renaming/errors.h"

namespace tarvel {

// The code shown to the user for a system errno (2, 3, 4, 5, 21 or errno itself).
int ioErrorCode(int err);

// "Datei nicht gefunden", "Dateizugriff verweigert", ... or "E/A-Fehler %d".
std::string ioErrorMessage(int err);

InOutError makeInOutError(int err);

// Why a single move failed, in words a user understands.
std::string moveFailureReason(int err);

}  // namespace tarvel
