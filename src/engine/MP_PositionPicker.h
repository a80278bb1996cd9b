#pragma once
// The position picker's pictures: colour-wheel geometry (and, later, the view renderer).

// Colour of the wheel position (x, y), both 0..1 with the centre at (0.5, 0.5) and the
// rim at distance 0.5: the angle gives the hue (red at the top, growing clockwise on
// screen), the distance d from the centre (rim = 1) the saturation and 1 - d the value.
// White at the centre, black on and outside the rim. Writes red, green and blue 0..1.
void MP_UI_ColorWheelPosToRGB(float x, float y, float* r, float* g, float* b);
