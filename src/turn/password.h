// The message after a wrong or empty password (the round clock is board/round_clock).
#pragma once

#include <string>

void show_password_result(std::string typed_text);  // "Nie podano hasła" or "Złe hasło", and the Space prompt
