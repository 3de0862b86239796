/*
 * Carries out the game's requests to open the news page and to ask the exit question, using SDL
 * for both. Every failure ends in a log line and an early return, so the game keeps running. Only
 * an explicit yes reaches the Director and ends it.
 */
#include "desktop/DesktopBridge.h"

#include "core/Log.h"
#include "scene/Director.h"

#include <SDL.h>

#include <cstring>

namespace desktop {

namespace {

// Button ids that SDL writes into the answer of showDialog.
enum DialogButton
{
    kNo = 0,
    kYes = 1,
};

// Drivers that show nothing: a dialog there would wait for an answer that never comes.
bool canShowDialogs()
{
    // Null while no video driver is initialised, which counts as unable to show.
    const char* driver = SDL_GetCurrentVideoDriver();
    return driver && std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0;
}

} // namespace

void DesktopBridge::openWeb()
{
    if (newsAddress_.empty()) {
        engine::log("the news address is not set in this build");
        return;
    }
    if (SDL_OpenURL(newsAddress_.c_str()) != 0)
        engine::log("cannot open %s: %s", newsAddress_.c_str(), SDL_GetError());
}

void DesktopBridge::showDialog(const std::string& title, const std::string& message)
{
    if (!canShowDialogs()) {
        engine::log("%s: %s (no display to ask on; the game goes on)", title.c_str(), message.c_str());
        return;
    }
    // Escape picks No and Return picks Yes.
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, kNo, "No"},
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, kYes, "Yes"},
    };
    const SDL_MessageBoxData dialog{SDL_MESSAGEBOX_INFORMATION,
                                    SDL_GL_GetCurrentWindow(),
                                    title.c_str(),
                                    message.c_str(),
                                    SDL_arraysize(buttons),
                                    buttons,
                                    nullptr};
    // SDL sets -1 when the box is closed without a button, so the test below compares with kYes
    // rather than with "not No".
    int answer = kNo;
    // Blocks until the player answers, so no frame runs meanwhile.
    if (SDL_ShowMessageBox(&dialog, &answer) != 0) {
        engine::log("cannot show the dialog \"%s\": %s", title.c_str(), SDL_GetError());
        return;
    }
    if (answer == kYes)
        engine::Director::shared().end();
}

} // namespace desktop
