#pragma once

#include <memory>
#include <string>

// The few things the game asks of the app it runs in: an advertisement at the end of a battle, the news page and
// the exit question. The phone host answers through its Java activity; the desktop host answers itself. Until a
// host installs its own answer, each call is logged and dropped. Nothing comes back to the game from any of them.
class HostBridge
{
public:
    virtual ~HostBridge() = default;

    virtual void showAd();
    virtual void openWeb();
    // Asks the player a yes-or-no question; the host quits the game on yes.
    virtual void showDialog(const std::string& title, const std::string& message);

    // The installed bridge, or the logging default.
    static HostBridge& shared();
    // Replaces the bridge; null puts the logging default back.
    static void install(std::unique_ptr<HostBridge> bridge);
};
