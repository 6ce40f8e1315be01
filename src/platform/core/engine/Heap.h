#pragma once

namespace platform {

// Loading a scene makes tens of thousands of small objects at once. Growing the heap a page
// at a time, each fresh page costs the process a fault (a third of a cold load measured on
// the desktop); this has the heap grow in large steps, on huge pages where the kernel lends
// them on request. Call it first thing in a program's main; where the allocator offers
// neither, it does nothing.
void prepareHeap();

}  // namespace platform
