/*
 * Turns a listing into a rename plan: checkNamePart refuses a name part on its own, and planRename
 * numbers the entries that are not left alone in listing order, then builds every new name with
 * one shared digit width.
 */
#include "renaming/rename_plan.h"

#include "renaming/errors.h"
#include "renaming/text_rules.h"

#include <algorithm>

namespace tarvel {

void checkNamePart(const std::string& namePart)
{
    if (namePart.find('/') != std::string::npos)
        throw NamePartError("Der Namensbestandteil darf kein \"/\" enthalten.");
    if (namePart.find('\0') != std::string::npos)
        throw NamePartError("Der Namensbestandteil darf kein Nullzeichen enthalten.");
    if (!namePart.empty() && namePart.front() == '.')
        throw NamePartError("Der Namensbestandteil darf nicht mit einem Punkt beginnen.");
}

std::string folderPartOf(const std::string& folder)
{
    std::string part = folder;
    // An empty path becomes "/", and "/" stays "/".
    if (part.empty() || part.back() != '/') part += '/';
    return part;
}

RenamePlan planRename(const std::vector<std::string>& entries, const std::string& folder,
                      const std::string& namePart, std::int32_t startNumber)
{
    RenamePlan plan;
    plan.folderPart = folderPartOf(folder);
    plan.moves.reserve(entries.size());

    // First pass: who is renamed and with which number (64-bit, never wraps).
    std::vector<std::int64_t> numbers;
    numbers.reserve(entries.size());
    std::int64_t largestMagnitude = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (isLeftAlone(entries[i])) {
            ++plan.leftAlone;
            continue;
        }
        // Subtracting the entries left alone so far keeps the numbers gapless: start 1 with entry
        // 1 left alone gives entries 0 and 2 the numbers 1 and 2.
        const std::int64_t n = static_cast<std::int64_t>(i) + startNumber - plan.leftAlone;
        numbers.push_back(n);
        // A negative start counts by its magnitude, so a long negative number also widens the
        // text.
        largestMagnitude = std::max(largestMagnitude, n < 0 ? -n : n);
        plan.moves.push_back({i, entries[i], {}});
    }

    // The width takes whichever needs more digits, the entry count or the largest magnitude.
    plan.width = std::max(digitCount(static_cast<std::int64_t>(entries.size())), digitCount(largestMagnitude));
    for (std::size_t m = 0; m < plan.moves.size(); ++m) {
        PlannedMove& move = plan.moves[m];
        // The old name's extension is carried over unchanged.
        move.newName = namePart + numberText(numbers[m], plan.width) + extensionOf(move.oldName);
    }
    return plan;
}

}  // namespace tarvel
