/*
 * Builds the default theme from the displays' own echo and curve colours.
 */
#include "themes/ThemeColours.h"

#include "displays/DelayDrawing.h"
#include "displays/EQDrawing.h"

ThemeColours ThemeColours::defaults()
{
    return { DelayDrawing::defaultLeftColour, DelayDrawing::defaultRightColour, EQDrawing::defaultCurveColour };
}
