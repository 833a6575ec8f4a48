#include "renaming/memory_reuse.h"

#include <malloc.h>

namespace tarvel {

void reuseFreedMemory()
{
    // Large blocks from the heap, not from mappings of their own, and the
    // heap's top kept up to 512 MB instead of trimmed after each use.
    mallopt(M_MMAP_THRESHOLD, 256 * 1024 * 1024);
    mallopt(M_TRIM_THRESHOLD, 512 * 1024 * 1024);
}

}  // namespace tarvel
