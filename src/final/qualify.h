// The start of every round, and after the twelfth the choice and announcement of the finalist.
#pragma once

void start_round(int* round_running);
