#pragma once

#include "core/Application.h"

#include <string>

// The game's application: its launch hook readies the script host, the search paths and the command registry,
// then hands over to the start-up script "main.lua", which builds the first scene. Going to the background
// stops the frame loop and the music; coming back starts both again. Nothing is saved on either.
class AppDelegate : public engine::Application
{
public:
    // The script that builds the first scene, and the folder it and its modules live in.
    static constexpr const char* kStartScript = "main.lua";
    static constexpr const char* kScriptFolder = "lua";

    ~AppDelegate() override;

    // Always true, as the host expects; a start that left no scene is told by `startupError`.
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;

    // Empty when the start-up script left a scene running (even if it failed afterwards); otherwise what went
    // wrong (the script's own error when it raised one), for the host to show before it gives up.
    std::string startupError() const override { return startupError_; }

private:
    std::string startupError_;
};
