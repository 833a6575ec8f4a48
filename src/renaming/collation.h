#pragma once
// Orders file names as a user reads them: the locale's collation with letter
// case ignored and digits compared one at a time.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct UCollator;

namespace tarvel {

// The ICU locale for LC_ALL / LC_COLLATE / LANG; "" (the root collation) for C and POSIX.
std::string collationLocaleFromEnvironment();

class Collation {
public:
    explicit Collation(const std::string& icuLocale = collationLocaleFromEnvironment());

    // Sorts names in place. Names equal but for letter case are ordered by
    // their bytes, so the order never depends on the order they came in.
    void sort(std::vector<std::string>& names) const;

    // Negative, zero or positive, with the same tie-break as sort().
    int compare(std::string_view a, std::string_view b) const;

private:
    // Appends the sort key of a UTF-8 name (invalid bytes read as U+FFFD).
    void appendKey(std::string_view name, std::vector<unsigned char>& out) const;

    struct Close {
        void operator()(UCollator* collator) const;
    };
    std::unique_ptr<UCollator, Close> collator_;
};

}  // namespace tarvel
