// Ends a test run whose current test has run past ODSLONA_HANG_LIMIT seconds of real time
// (50 unless set), after printing where the game stood.
#pragma once

void start_watchdog();
