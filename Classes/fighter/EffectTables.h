#pragma once

#include "fighter/Names.h"

#include <cstdint>
#include <string_view>

// The row type of the effect dispatch table (Effect.cpp: kEffects): one row a family of effect names, with the
// frames, rate, look, position and end that `Effect::init` gives them.

// Where an effect's picture comes from.
enum class EffectFrames : std::uint8_t
{
    Sequence, // `count` frames "{prefix}{:02d}", 01 upward; "{}" in the prefix stands for the effect's name
    Word,     // the one frame named as the effect, held 1 s
    Still,    // the one frame named as the effect, then the `end` motion
    Flames,   // three burning child flames over a still first flame ("dhBuff")
};

// The anchor an effect sets; Unset leaves the sprite's and lets the caller place it.
enum class EffectAnchor : std::uint8_t
{
    Unset,
    BottomCentre, // (0.5, 0)
    Centre,       // (0.5, 0.5)
};

// How an effect ends.
enum class EffectEnd : std::uint8_t
{
    Remove,               // removeEffect after the frames
    RemoveThenOwnerClean, // removeEffect, then the owner's disableEffect ("hp_restore", "speedUp")
    Word,                 // removeFontEffect after the word's second
    Owner,                // loops until its owner removes it
    AfterDelay,           // a second action waits `seconds`, then removeEffect
    Pulse,                // scale by 1.2 over 0.1 s and back, then removeEffect
    SpinAndGrow,          // rotate 180 degrees over 0.3 s, scale by 1.6 over 0.2 s, then removeEffect
};

struct EffectRow
{
    Names names = {};
    EffectFrames frames = EffectFrames::Sequence;
    std::string_view prefix = {};
    unsigned count = 0;
    float fps = 10;
    bool loop = false;
    EffectAnchor anchor = EffectAnchor::Unset;
    float scale = 1;
    bool randomTilt = false; // turned rand() % 30 + 10 degrees
    // Position from the owner: x + dx (in front by its facing when `inFront`), y + dy + ownerHeights x the
    // owner's content height + ownHeights x the effect's own. `placed` false leaves the position to the caller.
    bool placed = false;
    bool inFront = false;
    bool jitter = false; // x + rand() % 4, y + rand() % 16 (the y term drawn first)
    float dx = 0;
    float dy = 0;
    float ownerHeights = 0;
    float ownHeights = 0;
    EffectEnd end = EffectEnd::Remove;
    float seconds = 0;           // for EffectEnd::AfterDelay
    std::string_view sound = {}; // played once at creation when the user default "isVoice" is on
};
