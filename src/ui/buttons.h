// The mouse behind the three buttons "INFO", "OPIS GRY" and "WYJSCIE" (their faces: board/button_faces).
#pragma once

void update_mouse();       // mouse_x/y/buttons and clicked_button as of the previous poll, then poll
