#pragma once

namespace platform {

// The C heap of a long session. Every thread that allocates (frame,
// command, recording, media and render threads) would otherwise get an
// arena of its own, and the pages freed in them stay with the process: a
// session that opens pictures, videos and the heat map again and again then
// keeps growing though its live data does not.

// Keeps the heap to a few arenas; called once, early.
void limit_heap_arenas();

// Hands the heap's free pages back to the system; called when a page of
// the window has let go of its pictures (a picture or camera left).
void return_free_heap();

} // namespace platform
