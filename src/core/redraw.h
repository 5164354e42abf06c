// Frames drawn again only where they changed, over the last frame, which the screen keeps.
#pragma once

#include <functional>

// A rectangle of the 1024 x 768 scene that grows to hold every rectangle added to it.
struct SceneArea {
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;  // empty until something is added
};
void area_add(SceneArea& area, float x, float y, float w, float h);
void area_join(SceneArea& area, const SceneArea& other);
bool area_empty(const SceneArea& area);
SceneArea whole_scene();  // all of the 1024 x 768 scene

// Clips drawing to the area, within any clipping already set, until the clipping is set again.
void clip_to_area(const SceneArea& area);

// Draws with drawing clipped to the area, then puts the clipping back; an empty area draws nothing.
void redraw_area(const SceneArea& area, const std::function<void()>& draw);

// False while redraw_area draws an area that this rectangle of the scene does not meet: what lies
// there would only be clipped away, and every drawing call costs, drawn or not.
bool area_shown(float x, float y, float w, float h);
