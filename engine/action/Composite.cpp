#include "action/Composite.h"

#include "core/Log.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// A pass of a repeat-forever shorter than this runs once a step instead of many times over.
constexpr float kShortestPass = 1e-4f;
// The most passes of a repeat-forever that one step finishes.
constexpr int kMostPassesPerStep = 256;

std::vector<Ptr<FiniteTimeAction>> keepParts(const std::vector<FiniteTimeAction*>& parts)
{
    std::vector<Ptr<FiniteTimeAction>> kept;
    kept.reserve(parts.size());
    for (FiniteTimeAction* part : parts)
        if (part)
            kept.emplace_back(part);
    return kept;
}

// Ends a part's run: its last update, then the owner marks it ended, then its stop. The part still counts as
// running during that update, so that a stop of the owner from inside it reaches the part. False when the owner's
// run was stopped or restarted meanwhile.
template<class MarkEnded> bool finishPart(FiniteTimeAction& part, const Action& owner, unsigned run, MarkEnded mark)
{
    part.update(1);
    if (owner.runNumber() != run)
        return false;
    mark();
    part.stop();
    return owner.runNumber() == run;
}

} // namespace

FiniteTimeAction* DelayTime::reverse() const { return engine::create<DelayTime>(duration_); }

Sequence* Sequence::create(std::initializer_list<FiniteTimeAction*> parts)
{
    return engine::create<Sequence>(std::vector<FiniteTimeAction*>(parts));
}

bool Sequence::init(const std::vector<FiniteTimeAction*>& parts)
{
    parts_ = keepParts(parts);
    starts_.clear();
    float sum = 0;
    for (auto& part : parts_) {
        starts_.push_back(sum);
        sum += part->getDuration();
    }
    duration_ = sum;
    return true;
}

void Sequence::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    current_ = 0;
    currentStarted_ = false;
}

void Sequence::stop()
{
    bool partRunning = currentStarted_ && current_ < parts_.size();
    currentStarted_ = false;
    ActionInterval::stop();
    if (partRunning)
        parts_[current_]->stop();
}

void Sequence::update(float progress)
{
    const unsigned run = runNumber();
    const bool whole = progress >= 1 || duration_ <= 0;
    const float now = progress * duration_;
    while (current_ < parts_.size()) {
        FiniteTimeAction& part = *parts_[current_];
        if (!currentStarted_) {
            currentStarted_ = true;
            part.startWithTarget(target_);
            if (runNumber() != run)
                return;
        }
        float length = part.getDuration();
        float into = std::max(0.0f, now - starts_[current_]);
        if (!whole && length > 0 && into < length) {
            part.update(into / length);
            return;
        }
        auto ended = [this] {
            currentStarted_ = false;
            ++current_;
        };
        if (!finishPart(part, *this, run, ended))
            return;
    }
}

FiniteTimeAction* Sequence::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        FiniteTimeAction* back = (*it)->reverse();
        if (!back)
            return nullptr;
        reversed.push_back(back);
    }
    return engine::create<Sequence>(reversed);
}

Spawn* Spawn::create(std::initializer_list<FiniteTimeAction*> parts)
{
    return engine::create<Spawn>(std::vector<FiniteTimeAction*>(parts));
}

bool Spawn::init(const std::vector<FiniteTimeAction*>& parts)
{
    parts_ = keepParts(parts);
    float longest = 0;
    for (std::size_t i = 0; i < parts_.size(); ++i)
        longest = i == 0 ? parts_[i]->getDuration() : std::max(longest, parts_[i]->getDuration());
    duration_ = longest;
    return true;
}

void Spawn::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    const unsigned run = runNumber();
    finished_.assign(parts_.size(), true);
    for (std::size_t i = 0; i < parts_.size(); ++i) {
        finished_[i] = false;
        parts_[i]->startWithTarget(target);
        if (runNumber() != run)
            return;
    }
}

void Spawn::stop()
{
    std::vector<bool> finished = finished_;
    finished_.assign(parts_.size(), true);
    ActionInterval::stop();
    for (std::size_t i = 0; i < parts_.size() && i < finished.size(); ++i)
        if (!finished[i])
            parts_[i]->stop();
}

void Spawn::update(float progress)
{
    const unsigned run = runNumber();
    const bool whole = progress >= 1 || duration_ <= 0;
    const float now = progress * duration_;
    for (std::size_t i = 0; i < parts_.size() && i < finished_.size(); ++i) {
        if (finished_[i])
            continue;
        FiniteTimeAction& part = *parts_[i];
        float length = part.getDuration();
        if (!whole && length > 0 && now < length) {
            part.update(now / length);
            if (runNumber() != run)
                return;
            continue;
        }
        if (!finishPart(part, *this, run, [this, i] { finished_[i] = true; }))
            return;
    }
}

FiniteTimeAction* Spawn::reverse() const
{
    std::vector<FiniteTimeAction*> reversed;
    for (auto& part : parts_) {
        FiniteTimeAction* back = part->reverse();
        if (!back)
            return nullptr;
        reversed.push_back(back);
    }
    return engine::create<Spawn>(reversed);
}

bool Repeat::init(FiniteTimeAction* action, unsigned times)
{
    ENGINE_ASSERT(action != nullptr, "repeat of null");
    if (!action)
        return false;
    inner_ = action;
    times_ = times;
    duration_ = action->getDuration() * static_cast<float>(times);
    return true;
}

void Repeat::startWithTarget(Node* target)
{
    ActionInterval::startWithTarget(target);
    pass_ = 0;
    passStarted_ = false;
}

void Repeat::stop()
{
    bool passRunning = passStarted_;
    passStarted_ = false;
    ActionInterval::stop();
    if (passRunning)
        inner_->stop();
}

void Repeat::update(float progress)
{
    const unsigned run = runNumber();
    const bool whole = progress >= 1 || duration_ <= 0;
    const float length = inner_->getDuration();
    const float now = progress * duration_;
    while (pass_ < times_) {
        if (!passStarted_) {
            passStarted_ = true;
            inner_->startWithTarget(target_);
            if (runNumber() != run)
                return;
        }
        float into = now - length * static_cast<float>(pass_);
        if (!whole && into < length) {
            inner_->update(std::max(0.0f, into / length));
            return;
        }
        auto ended = [this] {
            passStarted_ = false;
            ++pass_;
        };
        if (!finishPart(*inner_, *this, run, ended))
            return;
    }
}

FiniteTimeAction* Repeat::reverse() const
{
    FiniteTimeAction* back = inner_->reverse();
    return back ? engine::create<Repeat>(back, times_) : nullptr;
}

bool RepeatForever::init(FiniteTimeAction* action)
{
    ENGINE_ASSERT(action != nullptr, "repeat-forever of null");
    if (!action)
        return false;
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target)
{
    Action::startWithTarget(target);
    passTime_ = 0;
    inner_->startWithTarget(target);
}

void RepeatForever::stop()
{
    bool running = getTarget() != nullptr;
    Action::stop();
    if (running)
        inner_->stop();
}

void RepeatForever::step(float dt)
{
    const unsigned run = runNumber();
    const float length = inner_->getDuration();
    const bool shortPass = length < kShortestPass;
    passTime_ += dt;
    for (int passes = 0; shortPass || passTime_ >= length; ++passes) {
        if (passes == kMostPassesPerStep) {
            passTime_ = std::fmod(passTime_, length);
            break;
        }
        if (!finishPart(*inner_, *this, run, [] {}))
            return;
        passTime_ = shortPass ? 0 : passTime_ - length;
        inner_->startWithTarget(target_);
        if (runNumber() != run || shortPass)
            return;
    }
    inner_->update(std::clamp(passTime_ / length, 0.0f, 1.0f));
}

} // namespace engine
