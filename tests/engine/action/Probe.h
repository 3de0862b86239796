#pragma once

#include "action/Action.h"
#include "action/Callback.h"

#include <string>
#include <vector>

// An action of a given duration that writes what happens to it into a shared log.
class Probe : public engine::ActionInterval
{
public:
    bool init(float seconds, std::vector<std::string>* log, std::string name)
    {
        log_ = log;
        name_ = std::move(name);
        return initWithDuration(seconds);
    }
    void startWithTarget(engine::Node* target) override
    {
        ActionInterval::startWithTarget(target);
        log_->push_back(name_ + " start");
    }
    void update(float progress) override
    {
        lastProgress = progress;
        if (progress >= 1)
            log_->push_back(name_ + " end");
    }
    void stop() override
    {
        ActionInterval::stop();
        log_->push_back(name_ + " stop");
    }

    float lastProgress = -1;

private:
    std::vector<std::string>* log_ = nullptr;
    std::string name_;
};

// A call-back step that writes its name into the log.
inline engine::CallbackAction* note(std::vector<std::string>& log, const std::string& name)
{
    return engine::create<engine::CallbackAction>([&log, name] { log.push_back(name); });
}
