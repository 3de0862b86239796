#pragma once

#include <memory>

// The bare draw of the sprite bench on its own: a full-window picture and 150 unit sprites from one texture in
// one plain GL draw call, the least that a battle-like frame can cost on this GL. Other benches draw it in the
// same run, between their own frames, to have a yardstick measured under the same load.
class BareFrame
{
public:
    // Needs a current GL context of 1140 x 640 pixels for its whole life.
    BareFrame();
    ~BareFrame();
    BareFrame(const BareFrame&) = delete;
    BareFrame& operator=(const BareFrame&) = delete;

    // Draws the frame of that number into the window and waits for the GL to finish it: its milliseconds.
    double draw(int frame);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};
