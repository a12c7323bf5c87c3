// Window, page, drawing and printing operations of the screen runtime.
#pragma once

#include <cstdint>

#include "screen/text.h"

// Gives the program its calls to title the window and to set up, clear, draw on and print to
// pages. Optional arguments have fixed places, and passed tells which were given; screen_print_fit
// goes before the screen_print it makes room for.
void window_title(TextValue* title);
void screen_mode(int32_t mode, int32_t colour_switch, int32_t active_page, int32_t visual_page,
                 int32_t fifth, int32_t passed);
void screen_clear(int32_t method, uint32_t colour, int32_t passed);
void screen_line(float x1, float y1, float x2, float y2, int32_t colour, int32_t box_mode,
                 int32_t pattern, int32_t passed);
void screen_circle(double x, double y, double radius, int32_t colour, double start_angle,
                   double end_angle, double aspect, int32_t passed);
void screen_print_fit(const TextValue* value);
void screen_print(const TextValue* value, int32_t line_end);
