// Drawing clipped to the parts of the scene that changed since the last frame.
#include "core/redraw.h"

#include "core/seam.h"

#include <allegro5/allegro.h>

#include <algorithm>
#include <cmath>

void area_add(SceneArea& area, float x, float y, float w, float h) {
    area.x0 = std::min(area.x0, x);
    area.y0 = std::min(area.y0, y);
    area.x1 = std::max(area.x1, x + w);
    area.y1 = std::max(area.y1, y + h);
}

void area_join(SceneArea& area, const SceneArea& other) {
    if (!area_empty(other)) area_add(area, other.x0, other.y0, other.x1 - other.x0, other.y1 - other.y0);
}

bool area_empty(const SceneArea& area) { return area.x1 < area.x0; }

SceneArea whole_scene() { return {0, 0, 1024, 768}; }

void clip_to_area(const SceneArea& area) {
    if (seam_frame_lost()) return;  // the whole frame is drawn again
    float x0 = area.x0, y0 = area.y0, x1 = area.x1, y1 = area.y1;
    const ALLEGRO_TRANSFORM* t = al_get_current_transform();  // full screen scales the scene
    al_transform_coordinates(t, &x0, &y0);
    al_transform_coordinates(t, &x1, &y1);
    int cx, cy, cw, ch;
    al_get_clipping_rectangle(&cx, &cy, &cw, &ch);
    int left = std::max(cx, (int)std::floor(x0)), top = std::max(cy, (int)std::floor(y0));
    int right = std::min(cx + cw, (int)std::ceil(x1) + 1), bottom = std::min(cy + ch, (int)std::ceil(y1) + 1);
    // An empty rectangle trips the library's software drawing: one corner pixel, drawn as a whole
    // frame would draw it, stands for nothing.
    if (right <= left || bottom <= top) al_set_clipping_rectangle(0, 0, 1, 1);
    else al_set_clipping_rectangle(left, top, right - left, bottom - top);
}

static const SceneArea* drawing_area = nullptr;  // the area redraw_area is drawing; none: all of it

void redraw_area(const SceneArea& area, const std::function<void()>& draw) {
    if (area_empty(area)) return;
    int cx, cy, cw, ch;
    al_get_clipping_rectangle(&cx, &cy, &cw, &ch);
    clip_to_area(area);
    const SceneArea* outer = drawing_area;
    drawing_area = seam_frame_lost() ? nullptr : &area;
    draw();
    drawing_area = outer;
    al_set_clipping_rectangle(cx, cy, cw, ch);
}

bool area_shown(float x, float y, float w, float h) {
    const SceneArea* a = drawing_area;
    return !a || (x < a->x1 && x + w > a->x0 && y < a->y1 && y + h > a->y0);
}
