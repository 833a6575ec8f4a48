#pragma once
// What the print system said to the job last handed to it. Qt passes the
// printout to CUPS and does not look at the answer, so a queue that rejects
// jobs would swallow the printout without a word.

#include <optional>
#include <string>

class QPrinter;

namespace tarvel {

// Why the print system refused the job that printer just ended; nothing when
// it took the job or the printout went to a file.
std::optional<std::string> printJobRefusal(const QPrinter& printer);

}  // namespace tarvel
