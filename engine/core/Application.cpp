#include "core/Application.h"

namespace engine {

namespace {
// A function-local holder: registrations run during static start-up, in no set order between files.
ApplicationFactory& factory()
{
    static ApplicationFactory registered;
    return registered;
}
} // namespace

void setApplicationFactory(ApplicationFactory made) { factory() = std::move(made); }

bool hasApplicationFactory() { return static_cast<bool>(factory()); }

std::unique_ptr<Application> createApplication() { return factory() ? factory()() : nullptr; }

} // namespace engine
