// Text for XML files: the sound list of the sound library and the asset tool's property lists, maps and unit
// files escape their names and values alike.
#pragma once

#include <string>

namespace assetgen {

// The text with the characters that XML reserves written as entities.
inline std::string xmlEscape(const std::string& s)
{
    std::string out;
    for (char c : s) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

} // namespace assetgen
