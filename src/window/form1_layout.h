#pragma once

#include <QColor>
#include <QRect>

// The window's design, in pixels at 96 dpi.
namespace layout {

constexpr QSize kClientArea{201, 151};
constexpr QPoint kDesignPosition{404, 348};

// Both frames reach 2 px below the client area, as does the text label.
constexpr QRect kFrame{0, 0, 201, 153};
constexpr QRect kImage2{0, 0, 200, 150};
constexpr QRect kImage1{0, 0, 135, 96};
// The buttons stand 24 px apart but are 25 px high: each overlaps the next.
constexpr QRect kCommand1{136, 0, 65, 25};
constexpr QRect kCommand2{136, 24, 65, 25};
constexpr QRect kCommand3{136, 48, 65, 25};
constexpr QRect kCommand4{136, 72, 65, 25};
constexpr QRect kLabel1{0, 96, 201, 57};

constexpr QColor kWindowBackground{255, 128, 128};
constexpr QColor kTitleBackground{255, 192, 255};
constexpr QColor kGameBackground{0, 0, 255};
constexpr QColor kButtonFace{128, 128, 255};
constexpr QColor kTextBackground{255, 255, 255};

constexpr double kFontPoints = 9.6;

} // namespace layout
