#pragma once

#include "action/Composite.h"
#include "scene/SpriteFrame.h"

#include <fmt/format.h>
#include <string>

// Short forms that nearly every part of the game uses: a sequence of a few actions, and sprite frames fetched or
// loaded by name.

// Two to four actions, one after another.
template<class... Actions> engine::Sequence* createSequence(engine::FiniteTimeAction* first, Actions*... rest)
{
    static_assert(sizeof...(rest) >= 1 && sizeof...(rest) <= 3, "a sequence of two to four actions");
    return engine::Sequence::create({first, rest...});
}

// The frame of that name from the shared frame cache; null when no loaded sheet has it. Callers test the result.
engine::SpriteFrame* getSpriteFrame(const std::string& name);

// The frame whose name the pattern gives, e.g. ("{}_Walk_{:02d}", name, 3); null when it is not loaded.
template<class... Args>
engine::SpriteFrame* getSpriteFrameFormatted(fmt::format_string<Args...> pattern, Args&&... args)
{
    return getSpriteFrame(fmt::format(pattern, std::forward<Args>(args)...));
}

// Adds a sheet's frames to the shared cache when the sheet exists; a missing sheet is skipped without a word.
void addSpriteFramesIfExists(const std::string& sheet);
// Takes the frames that a sheet lists out of the shared cache.
void removeSpriteFrames(const std::string& sheet);
