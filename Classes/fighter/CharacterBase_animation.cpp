#include "fighter/CharacterBase.h"

#include "action/Animate.h"
#include "action/Composite.h"
#include "core/Array.h"
#include "core/Dictionary.h"
#include "core/Log.h"
#include "core/String.h"
#include "fighter/CharacterTables.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CallFunc.h"
#include "scene/Animation.h"

#include <string_view>
#include <vector>

// Frame lists into actions. A frame list is a small script: "f" records name the frames, every other record is
// an event whose handler runs when the animation reaches it. Runs of frames become frame animations, events
// become call-backs bound to the character, and the whole list one sequence.

namespace {

using C = CharacterBase;

// Every event key, first match wins; a key in no row only ends the run of frames.
constexpr EventKeyRow kEventKeys[] = {
    {.key = "setAttackBox", .text = &C::setAttackBox},
    {.key = "setSound", .text = &C::setSound},
    {.key = "setDSound", .text = &C::setDSound},
    {.key = "setDelay", .delay = true},
    {.key = "setMove", .number = &C::setMove},
    {.key = "setSkillEffect", .text = &C::setSkillEffect},
    {.key = "setJump", .flag = &C::setJump},
    {.key = "setCharge", .number = &C::setCharge, .collider = true},
    {.key = "setChargeB", .number = &C::setChargeB},
    {.key = "setClone", .number = &C::setClone},
    {.key = "setMon", .text = &C::setMon},
    {.key = "setFont", .text = &C::setFontEffect, .skippedWhenFast = true},
    {.key = "setBuff", .number = &C::setBuff},
    {.key = "setCommand", .text = &C::setCommand},
    {.key = "setDetonation", .plain = &C::dealloc},
    {.key = "setBullet", .text = &C::setBullet},
    {.key = "setMonAttack", .number = &C::setMonAttack},
    {.key = "setTrap", .text = &C::setTrap},
    {.key = "setActionResume", .plain = &C::setActionResume},
    {.key = "setActionResume2", .plain = &C::setActionResume2},
    {.key = "setShadow", .lastFrame = &C::setShadow},
    {.key = "setTransform", .plain = &C::setTransform},
    {.key = "setOugis", .plain = &C::setOugis},
    {.key = "stopJump", .number = &C::stopJump},
    {.key = "setFlipped", .plain = &C::setCharFlip},
};

constexpr std::string_view kFrameKey = "f";

// A "setDelay" value is in hundredths of a second.
constexpr float kDelayUnit = 100;
// The fast normal attack gives back this much of every frame, in seconds.
constexpr float kFastFrameGain = -4 / kDelayUnit;

const EventKeyRow* findEventKey(std::string_view key)
{
    for (const EventKeyRow& row : kEventKeys)
        if (row.key == key)
            return &row;
    return nullptr;
}

// One step of the list that calls a handler on the character while it is still in the battle: a unit removed
// by an earlier event of the same step (its own attack box may kill it) runs none of the rest.
template<class Call> engine::FiniteTimeAction* callOn(CharacterBase* character, Call call)
{
    engine::Weak<CharacterBase> self(character);
    return CallFunc::create([self, call] {
        CharacterBase* c = self.get();
        if (c && c->isRunning())
            call(*c);
    });
}

// Builds the action list of one frame list.
class ScriptBuilder
{
public:
    ScriptBuilder(CharacterBase* character, float frameDelay, bool fast)
        : character_(character), frameDelay_(frameDelay), fast_(fast)
    {}

    void frame(const std::string& frameName)
    {
        engine::SpriteFrame* frame = getSpriteFrame(frameName);
        if (frame)
            run_.emplace_back(frame);
        else
            engine::reportAssetFault(frameName, "no loaded sheet has this frame");
        if (fast_)
            append(engine::create<engine::DelayTime>(kFastFrameGain));
    }

    void event(const EventKeyRow* row, const engine::String* value)
    {
        // The frame that an after-image copies; none when no frame stands before the event.
        const engine::Ptr<engine::SpriteFrame> lastFrame = run_.empty() ? nullptr : run_.back();
        flush();
        if (row)
            appendEvent(*row, value, lastFrame.get());
    }

    // The frames still waiting for an event, as the list's last animation.
    void finish() { flush(); }

    std::vector<engine::FiniteTimeAction*> parts() const
    {
        std::vector<engine::FiniteTimeAction*> list;
        for (const auto& part : parts_)
            list.push_back(part.get());
        return list;
    }

    void append(engine::FiniteTimeAction* part)
    {
        if (part)
            parts_.emplace_back(part);
    }

private:
    // The current run of frames as one animation. An empty run takes no time, so it adds nothing: the events on
    // either side of it run in the same step.
    void flush()
    {
        if (run_.empty())
            return;
        std::vector<engine::SpriteFrame*> frames;
        for (const auto& frame : run_)
            frames.push_back(frame.get());
        auto* animation = engine::create<engine::Animation>(frames, frameDelay_, 1u);
        append(animation ? engine::Animate::create(animation) : nullptr);
        run_.clear();
    }

    void appendEvent(const EventKeyRow& row, const engine::String* value, engine::SpriteFrame* lastFrame)
    {
        const std::string text = value ? value->str() : std::string();
        const int number = value ? value->intValue() : 0;
        const bool flag = value && value->boolValue();
        if (row.delay) {
            append(engine::create<engine::DelayTime>(static_cast<float>(number) / kDelayUnit));
            return;
        }
        if (fast_ && row.skippedWhenFast)
            return;
        if (row.collider)
            append(callOn(character_, [](CharacterBase& c) { c.getCollider(); }));
        if (row.text)
            append(callOn(character_, [h = row.text, text](CharacterBase& c) { (c.*h)(text); }));
        else if (row.number)
            append(callOn(character_, [h = row.number, number](CharacterBase& c) { (c.*h)(number); }));
        else if (row.flag)
            append(callOn(character_, [h = row.flag, flag](CharacterBase& c) { (c.*h)(flag); }));
        else if (row.lastFrame)
            append(callOn(character_, [h = row.lastFrame, frame = engine::Ptr<engine::SpriteFrame>(lastFrame)](
                                          CharacterBase& c) { (c.*h)(frame.get()); }));
        else if (row.plain)
            append(callOn(character_, [h = row.plain](CharacterBase& c) { (c.*h)(); }));
    }

    CharacterBase* character_;
    float frameDelay_;
    bool fast_;
    std::vector<engine::Ptr<engine::SpriteFrame>> run_;
    std::vector<engine::Ptr<engine::FiniteTimeAction>> parts_;
};

engine::Action* buildScript(CharacterBase* character, engine::Array* frames, std::uint16_t fps, Playback playback,
                            bool fast)
{
    if (!frames || frames->empty())
        return nullptr;
    if (fps == 0) {
        engine::logLine("A frame list of " + character->getName() + " has no frame rate");
        return nullptr;
    }
    ScriptBuilder builder(character, 1.0f / static_cast<float>(fps), fast);
    for (std::size_t i = 0; i < frames->count(); ++i) {
        const auto* record = frames->at<engine::Dictionary>(i);
        if (!record)
            break;
        for (const auto& [key, value] : *record) {
            const auto* text = dynamic_cast<const engine::String*>(value.get());
            if (key == kFrameKey)
                builder.frame(text ? text->str() : std::string());
            else
                builder.event(findEventKey(key), text);
        }
    }
    builder.finish();

    if (playback == Playback::Forever) {
        auto* sequence = engine::create<engine::Sequence>(builder.parts());
        return sequence ? engine::create<engine::RepeatForever>(sequence) : nullptr;
    }
    if (playback == Playback::OnceThenIdle)
        builder.append(callOn(character, [](CharacterBase& c) { c.idle(); }));
    return engine::create<engine::Sequence>(builder.parts());
}

} // namespace

engine::Action* CharacterBase::createAnimation(engine::Array* frames, std::uint16_t fps, Playback playback)
{
    return buildScript(this, frames, fps, playback, false);
}

engine::Action* CharacterBase::createAnimation2(engine::Array* frames, std::uint16_t fps, Playback playback)
{
    return buildScript(this, frames, fps, playback, true);
}
