// Window layout is given in twips; at 96 dots per inch 15 twips make one
// logical pixel, and Qt scales logical pixels on high-density screens.
#pragma once

#include <QPoint>
#include <QRect>
#include <QSize>

#include <cmath>

namespace twips {

constexpr double perPixel = 15.0;

// Round to nearest, a half to the even neighbour.
inline int px(double twips) { return static_cast<int>(std::nearbyint(twips / perPixel)); }
inline QPoint point(double left, double top) { return {px(left), px(top)}; }
inline QSize size(double width, double height) { return {px(width), px(height)}; }
inline QRect rect(double left, double top, double width, double height)
{
    return {point(left, top), size(width, height)};
}
inline double fromPx(int pixels) { return pixels * perPixel; }

}  // namespace twips
