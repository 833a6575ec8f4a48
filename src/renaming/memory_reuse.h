#pragma once
// A folder of 100,000 photos needs tens of megabytes for a moment, again at
// every reading, preview and run. Handing that memory back to the system and
// faulting it in again costs more than the work itself on a virtual machine.

namespace tarvel {

// Keeps large freed blocks in the process for the next use. Call once at start.
void reuseFreedMemory();

}  // namespace tarvel
