/*
 * Routes the game's requests to an installed host object, or to a default that only logs them.
 */
#include "foundation/HostBridge.h"

#include "core/Log.h"

namespace {

std::unique_ptr<HostBridge>& installed()
{
    static std::unique_ptr<HostBridge> bridge;
    return bridge;
}

} // namespace

void HostBridge::showAd() { engine::log("host bridge: no host answers showAd"); }

void HostBridge::openWeb() { engine::log("host bridge: no host answers openWeb"); }

void HostBridge::showDialog(const std::string& title, const std::string& message)
{
    engine::log("host bridge: no host answers showDialog(\"%s\", \"%s\")", title.c_str(), message.c_str());
}

HostBridge& HostBridge::shared()
{
    static HostBridge fallback;
    return installed() ? *installed() : fallback;
}

// Destroys the previous bridge, so call shared() afresh instead of keeping its reference across an
// install.
void HostBridge::install(std::unique_ptr<HostBridge> bridge) { installed() = std::move(bridge); }
