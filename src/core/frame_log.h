// The benchmark's view of the game: with ODSLONA_FRAME_LOG naming a file, every presented
// frame and the start and end of each animation go there with the wall-clock time. Unset,
// nothing is written. ODSLONA_BENCH_ROUND and ODSLONA_BENCH_BANK start a game at a given
// round or with a given bank, so that the benchmark reaches the final quickly; the bank given
// counts as this copy's change to the shared bank file, so a won final pays it.
#pragma once

void log_frame(double flip_seconds);          // one presented frame: the turn's entry mode, the flip's cost
void log_mark(const char* what, long n = 0);   // e.g. "begin title", "end bonus" with a count
void apply_bench_start();                      // after the content is loaded
