#pragma once
// Gives the memory that the program has freed back to the system, so that a
// trainer left open for hours does not keep the high-water mark of its
// largest run.

namespace tav {

// At start-up: large blocks (pictures, window surfaces) are always mapped on
// their own, so freeing one gives its memory straight back, however many were
// freed before.
void configureMemory();

// Gives freed memory of the heap back to the system.
void returnFreedMemory();

} // namespace tav
