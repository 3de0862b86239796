#pragma once
// Colours as the art is written: six hex digits, mixed in straight RGB.
#include <string_view>

namespace assetgen::draw {

struct Rgb
{
    double r = 0, g = 0, b = 0;
};

Rgb hex(std::string_view text); // "1b1226"; throws std::invalid_argument on a bad colour
Rgb mix(Rgb a, Rgb b, double t);

// The shared palette that ties the cast together.
namespace ink {
inline constexpr std::string_view Ink = "1b1226"; // outlines: a dark plum, never black
inline constexpr std::string_view Gold = "ffc23d";
inline constexpr std::string_view Steel = "cfdcec";
inline constexpr std::string_view Wood = "8f5a36";
inline constexpr std::string_view Cream = "fff8ec";
} // namespace ink

} // namespace assetgen::draw
