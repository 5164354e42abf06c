// The ending of the final: the payout of the bank, the falling coins and "Nowa gra  T / N".
#pragma once

void show_final_result(int entry_mode);
