#pragma once

#include "fighter/CharacterBase.h"

#include <cstdint>

// How a unit builds one of its prepared actions from one of its frame lists (createAnimation). A unit's table of
// these rows reads like its list of actions: which frames, which action, how fast, how it plays.
struct ActionBuildRow
{
    engine::Ptr<engine::Array> CharacterBase::*frames;
    engine::Ptr<engine::Action> CharacterBase::*action;
    // Frames a second.
    std::uint16_t fps;
    Playback playback;
};
