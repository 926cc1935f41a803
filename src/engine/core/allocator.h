#pragma once

// The C library's allocator, for a program whose threads seldom allocate at the same moment.
namespace zelk::engine {

// Threads that allocate from now on share a few arenas. With an arena each, every thread keeps the free memory of its
// last work: a few dozen threads that wake now and then, such as a software renderer's or a web server's, hold more
// with each one that takes its first job, and give it back only when the whole process is trimmed.
void tuneAllocator();

// Large blocks, such as the pixels of a picture on their way to the driver, are mapped on their own from now on and
// given back as they are freed, instead of staying resident in the heap once it has taken them. Not while a software
// graphics driver starts: it makes and frees many, which the heap serves from pages it has already, and mapping each
// anew cost its context some 10 ms. The heap's top is kept up to some megabytes, and let go of as scenes change.
void mapLargeBlocksApart();

}  // namespace zelk::engine
