// Frames on a schedule: animations whose steps keep their time however slow the drawing is.
#pragma once

#include <functional>

// Showing frames more often than this adds nothing the eye sees and only costs the machine.
extern const double present_interval;

// Runs `count` steps: step k lasts length(k) seconds, so the whole takes the sum of the lengths.
// step(k) makes step k's change, or draws it where steps build on one another's drawing, and
// returns false to stop the animation. Steps that fall due together run before one flip; draw,
// when given, draws the frame just before it is shown. False when a step stopped it.
bool run_timed_steps(int count, const std::function<double(int)>& length, const std::function<bool(int)>& step,
                     const std::function<void()>& draw = nullptr);

// Darkens the whole screen in `count` steps of `length` seconds: step i lays black of opacity
// step_alpha(i) (the sprite sheet's black patch at sx, sy, size by size, stretched). Steps that
// fall due together are drawn as one overlay as dark as all of them.
void run_fade(int count, double length, const std::function<float(int)>& step_alpha, int sx, int sy, int size);
