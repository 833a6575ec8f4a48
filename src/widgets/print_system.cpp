#include "widgets/print_system.h"

#include <QPrinter>

#include <cups/cups.h>

namespace tarvel {

std::optional<std::string> printJobRefusal(const QPrinter& printer)
{
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty()) return std::nullopt;
    // Qt hands the job over on this thread; CUPS keeps the answer per thread.
    if (cupsLastError() < IPP_STATUS_ERROR_BAD_REQUEST) return std::nullopt;
    const char* reason = cupsLastErrorString();
    return std::string(reason && *reason ? reason : ippErrorString(cupsLastError()));
}

}  // namespace tarvel
