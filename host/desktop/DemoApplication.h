#pragma once

#include "core/Application.h"

namespace desktop {

// What the host runs when no game is linked in: one screen that shows the window, the letterbox and the input
// working. A button in the middle changes the backdrop, a marker follows each finger, and the back key quits.
class DemoApplication : public engine::Application
{
public:
    bool launch() override;
    void enterBackground() override;
    void enterForeground() override;
};

} // namespace desktop
