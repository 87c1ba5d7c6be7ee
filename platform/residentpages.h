// Pages of the program file that the program has read and will not need
// again soon, handed back to the system. The compiled-in pictures are read
// once, to be decoded, and the fonts once whole, to be registered; without
// this their bytes, and the neighbouring pages the kernel maps along with
// every read, would stay counted in the program's memory while it runs.
#pragma once

namespace tt::platform {

// Lets go of the pages of the read-only part of a loaded file that holds
// `inside`; the kernel reads back from the file any page used again. Does
// nothing for memory of any other kind. Returns how many bytes were let go.
unsigned long releaseReadOnlySegment(const void* inside);

} // namespace tt::platform
