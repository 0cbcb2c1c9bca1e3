// The showcase's pictures in the vector-art JSON format (docs/content.md, "Vector art").
#pragma once

namespace content::showcase_art {

// A friendly red car, 440 x 200 art units, wheels drawn separately so they can turn.
inline constexpr const char* kCar = R"({
  "size": [440, 220],
  "pivot": [0.5, 0.2],
  "shapes": [
    {"type": "path", "d": "M 60 60 L 60 120 Q 60 140 90 142 L 130 146 C 160 210 300 214 330 150 L 390 140 Q 420 134 420 110 L 420 60 Z",
     "fill": "#ff4d5a", "stroke": "#b3202e", "width": 10},
    {"type": "path", "d": "M 150 146 C 170 196 290 198 312 150 Z", "fill": "#bfeaff", "stroke": "#b3202e", "width": 8},
    {"type": "rect", "x": 226, "y": 146, "w": 10, "h": 44, "fill": "#b3202e"},
    {"type": "circle", "cx": 404, "cy": 104, "r": 13, "fill": "#fff27a", "stroke": "#e0a800", "width": 4},
    {"type": "rect", "x": 44, "y": 62, "w": 34, "h": 22, "r": 8, "fill": "#9aa3ad"},
    {"type": "rect", "x": 180, "y": 100, "w": 40, "h": 10, "r": 5, "fill": "#ffffff"}
  ]
})";

// One wheel: tyre, rim and spokes, 120 x 120 centred.
inline constexpr const char* kWheel = R"({
  "size": [120, 120],
  "origin": [-60, -60],
  "shapes": [
    {"type": "circle", "cx": 0, "cy": 0, "r": 52, "fill": "#3a3f47", "stroke": "#22262b", "width": 8},
    {"type": "circle", "cx": 0, "cy": 0, "r": 26, "fill": "#dfe6ee", "stroke": "#8f9aa6", "width": 5},
    {"type": "polygon", "points": [[-4, -24], [4, -24], [4, 24], [-4, 24]], "fill": "#8f9aa6"},
    {"type": "polygon", "points": [[-24, -4], [24, -4], [24, 4], [-24, 4]], "fill": "#8f9aa6"},
    {"type": "circle", "cx": 0, "cy": 0, "r": 8, "fill": "#ffd23f"}
  ]
})";

// A big round play button face.
inline constexpr const char* kPlayButton = R"({
  "size": [200, 200],
  "shapes": [
    {"type": "circle", "cx": 100, "cy": 96, "r": 92, "fill": "#2e9e44"},
    {"type": "circle", "cx": 100, "cy": 104, "r": 88, "fill": "#4cd964", "stroke": "#ffffff", "width": 10},
    {"type": "path", "d": "M 78 60 L 78 148 Q 78 156 86 152 L 146 110 Q 152 104 146 98 L 86 56 Q 78 52 78 60 Z", "fill": "#ffffff"}
  ]
})";

}  // namespace content::showcase_art
