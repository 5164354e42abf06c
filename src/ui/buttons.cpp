// Mouse polling and hit-testing; board/button_faces draws the buttons. A button acts while a
// mouse button is held over it: there is no click event and no release test.
#include "ui/buttons.h"

#include "core/seam.h"
#include "core/state.h"

void update_mouse() {
    clicked_button = 0;
    // Every decision rests on the poll before this one.
    mouse_x = mouse_state.x;
    mouse_y = mouse_state.y;
    mouse_buttons = mouse_state.buttons;
    seam_poll_mouse(&mouse_state);
    for (int i = 1; i <= 3; i++)
        if (mouse_x >= 861 && mouse_x <= 999 && mouse_y > 395 + 50 * (i - 1) && mouse_y <= 434 + 50 * (i - 1))
            clicked_button = i;
}
