#pragma once
// The music sequencer. A tune is a chord progression in a key, a tempo, a
// style of drums and a lead voice; its melody is written as scale degrees or
// composed from a motif so that phrases answer each other (A A' B A).
// Sections: intro (pads and bass), main (all parts), bridge (harmony moves),
// main again, and an ending on the tonic.
#include "sound/synth.h"

#include <string>
#include <vector>

namespace assetgen::sound {

struct Tune
{
    double bpm = 120;
    int key = 62; // MIDI note of the tonic (62 = D)
    bool minor = false;
    std::vector<int> progression; // scale degrees of chord roots, 1..7, one a bar
    std::vector<int> bridge;      // the bridge's progression (may be empty)
    std::string melody;           // scale degrees by eighths: "1 3 5 . 6 5 3 -" ("." rest, "-" hold); empty: composed
    std::string drums = "drive";  // drive, march, half, waltz, none
    std::string lead = "pluck";   // pluck, square, saw, bell
    double minSeconds = 45;
    std::uint32_t seed = 1;
    bool loopable = true; // no fade at the end
};

Buffer render(const Tune& t);
bool isDrumStyle(const std::string& s);
bool isLead(const std::string& s);

} // namespace assetgen::sound
