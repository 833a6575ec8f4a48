/*
 * Builds an ICU collator from the locale in the environment and orders names by its sort keys.
 * Each comparison looks at the key bytes first, then the key length, then the raw bytes of the
 * names, so names the collator holds equal still get a fixed order. sort makes every key once,
 * sorts indexes by them and then moves the names into place.
 */
#include "renaming/collation.h"

#include <unicode/ucol.h>
#include <unicode/ustring.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <stdexcept>

namespace tarvel {

std::string collationLocaleFromEnvironment()
{
    std::string name;
    for (const char* variable : {"LC_ALL", "LC_COLLATE", "LANG"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            name = value;
            break;
        }
    }
    // Drops the codeset and modifier: "de_DE.UTF-8@euro" becomes "de_DE".
    name = name.substr(0, name.find_first_of(".@"));
    if (name.empty() || name == "C" || name == "POSIX") return "";
    return name;
}

Collation::Collation(const std::string& icuLocale)
{
    UErrorCode status = U_ZERO_ERROR;
    collator_.reset(ucol_open(icuLocale.c_str(), &status));
    if (U_FAILURE(status)) {
        status = U_ZERO_ERROR;
        // A locale that ICU fails to open falls back to the root collation.
        collator_.reset(ucol_open("", &status));
    }
    if (U_FAILURE(status)) throw std::runtime_error("no collation available");
    // Secondary strength: accents count, letter case does not.
    ucol_setStrength(collator_.get(), UCOL_SECONDARY);
    // With numeric collation off, "IMG_10" sorts before "IMG_9", because '1' comes before '9'.
    ucol_setAttribute(collator_.get(), UCOL_NUMERIC_COLLATION, UCOL_OFF, &status);
}

void Collation::Close::operator()(UCollator* collator) const
{
    ucol_close(collator);
}

void Collation::appendKey(std::string_view name, std::vector<unsigned char>& out) const
{
    thread_local std::vector<UChar> utf16;
    // A UTF-8 name never takes more UTF-16 units than it has bytes, so its size plus one is
    // enough; the buffer is kept per thread and reused across calls.
    utf16.resize(name.size() + 1);
    UErrorCode status = U_ZERO_ERROR;
    int32_t length = 0;
    u_strFromUTF8WithSub(utf16.data(), static_cast<int32_t>(utf16.size()), &length, name.data(),
                         static_cast<int32_t>(name.size()), 0xFFFD, nullptr, &status);

    const std::size_t start = out.size();
    // The first guess is four bytes per input byte plus 16; when ICU reports a larger need, the
    // buffer grows and the key is made again.
    out.resize(start + 4 * name.size() + 16);
    int32_t needed = ucol_getSortKey(collator_.get(), utf16.data(), length, out.data() + start,
                                     static_cast<int32_t>(out.size() - start));
    if (needed > static_cast<int32_t>(out.size() - start)) {
        out.resize(start + static_cast<std::size_t>(needed));
        needed = ucol_getSortKey(collator_.get(), utf16.data(), length, out.data() + start, needed);
    }
    out.resize(start + static_cast<std::size_t>(needed));
}

int Collation::compare(std::string_view a, std::string_view b) const
{
    std::vector<unsigned char> keyA, keyB;
    appendKey(a, keyA);
    appendKey(b, keyB);
    const int byKey = std::memcmp(keyA.data(), keyB.data(), std::min(keyA.size(), keyB.size()));
    if (byKey != 0) return byKey;
    if (keyA.size() != keyB.size()) return keyA.size() < keyB.size() ? -1 : 1;
    // Names equal at secondary strength, such as "Foto.jpg" and "foto.jpg", fall back to byte
    // order, where 'F' (0x46) comes first.
    return a.compare(b);
}

void Collation::sort(std::vector<std::string>& names) const
{
    // One sort key per name in one buffer: far cheaper than collating pairs.
    std::vector<unsigned char> keys;
    keys.reserve(names.size() * 24);
    // With n + 1 offsets, key i runs from offsets[i] to offsets[i + 1].
    std::vector<std::size_t> offsets(names.size() + 1);
    for (std::size_t i = 0; i < names.size(); ++i) {
        offsets[i] = keys.size();
        appendKey(names[i], keys);
    }
    offsets[names.size()] = keys.size();

    std::vector<std::size_t> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        // ICU keys end in a zero byte, so a key that is a prefix never ties by memcmp.
        const std::size_t lengthA = offsets[a + 1] - offsets[a];
        const std::size_t lengthB = offsets[b + 1] - offsets[b];
        const int byKey = std::memcmp(keys.data() + offsets[a], keys.data() + offsets[b], std::min(lengthA, lengthB));
        if (byKey != 0) return byKey < 0;
        if (lengthA != lengthB) return lengthA < lengthB;
        // std::sort is not stable, so this last tie-break is what keeps the result independent of
        // input order.
        return names[a] < names[b];
    });

    // Put each name in its place by following the permutation's cycles.
    for (std::size_t start = 0; start < order.size(); ++start) {
        if (order[start] == start) continue;
        // For order {2, 0, 1}, the cycle from 0 sets names[0] to old[2] and names[2] to old[1],
        // then names[1] to the held old[0]; each entry of order is reset to its own index once
        // filled.
        std::string held = std::move(names[start]);
        std::size_t at = start;
        while (order[at] != start) {
            const std::size_t from = order[at];
            names[at] = std::move(names[from]);
            order[at] = at;
            at = from;
        }
        names[at] = std::move(held);
        order[at] = at;
    }
}

}  // namespace tarvel
