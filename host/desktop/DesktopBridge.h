#pragma once

#include "foundation/HostBridge.h"

#include <string>

namespace desktop {

// The desktop's answers to what the game asks of the app around it: there is no advertisement, the news button
// opens an address fixed when the game is built, and the exit question is a real dialog that quits on yes.
class DesktopBridge : public HostBridge
{
public:
    explicit DesktopBridge(std::string newsAddress) : newsAddress_(std::move(newsAddress)) {}

    void showAd() override {}
    void openWeb() override;
    void showDialog(const std::string& title, const std::string& message) override;

private:
    std::string newsAddress_;
};

} // namespace desktop
