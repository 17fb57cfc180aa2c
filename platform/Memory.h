#pragma once
// Gives the memory that the program has freed back to the system, so that a
// trainer left open for hours does not keep the high-water mark of its
// largest run.

namespace tav {

// At start-up: large blocks (pictures, window surfaces) are always mapped on
// their own, so freeing one gives its memory straight back, however many were
// freed before.
void configureMemory();

// Maps that much memory for small blocks ahead of need (a window about to
// open), so the blocks it takes do not wait for fresh pages.
void prepareSmallBlocks(int megabytes);

// Gives freed memory of the heap back to the system.
void returnFreedMemory();

// Lets the system take back the pages of read-only data carried in the
// program file (embedded pictures) that have been read: they stay in the
// system's file cache and are read in again when next used. Only the whole
// pages inside the range go.
void dropReadPages(const void *data, long long size);

} // namespace tav
