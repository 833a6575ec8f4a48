#pragma once
// Letter case as a case-blind file system sees it: full Unicode case folding
// (Ä/ä, É/é, ß/ss), so that two spellings of one name map to one key.

#include <string>
#include <string_view>

namespace tarvel {

// The folded UTF-8 name; a name that is no valid UTF-8 folds A-Z only.
std::string foldCase(std::string_view name);

}  // namespace tarvel
