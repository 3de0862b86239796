// The desktop program: reads the command line, finds the data and asset directories, opens the window and runs
// the linked game (or the demo when there is none). Every failure before the first frame is one line on
// standard error and a non-zero exit.

#include "core/Application.h"
#include "core/FileUtils.h"
#include "desktop/DemoApplication.h"
#include "desktop/DesktopHost.h"
#include "desktop/Options.h"
#include "desktop/Paths.h"

#ifdef TAZMEL_WITH_GAME
#include "desktop/DesktopBridge.h"
#include "desktop/KeyFingers.h"
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace {

// Exit statuses: a mistake on the command line, and a machine the game cannot run on.
constexpr int kUsageError = 2;
constexpr int kSetupError = 1;

int fail(const std::string& line, int status)
{
    std::fprintf(stderr, "tazmel: %s\n", line.c_str());
    return status;
}

std::string joined(const std::vector<std::string>& paths)
{
    std::string text;
    for (const std::string& path : paths)
        text += (text.empty() ? "" : ", ") + path;
    return text;
}

} // namespace

int main(int argc, char** argv)
{
    using desktop::ParsedOptions;
    ParsedOptions parsed = desktop::parseOptions({argv + (argc > 0 ? 1 : 0), argv + argc});
    switch (parsed.action) {
    case ParsedOptions::Action::Help:
        std::fputs(desktop::usageText(argc > 0 ? argv[0] : "tazmel").c_str(), stdout);
        return 0;
    case ParsedOptions::Action::Version:
        std::puts(desktop::versionText().c_str());
        return 0;
    case ParsedOptions::Action::Error:
        return fail(parsed.message, kUsageError);
    case ParsedOptions::Action::Run:
        break;
    }
    const desktop::Options& options = parsed.options;

    std::string dataDir = options.dataDir;
    if (dataDir.empty())
        dataDir = desktop::defaultDataDir(std::getenv("XDG_DATA_HOME"), std::getenv("HOME"));
    if (std::string why = desktop::prepareDataDir(dataDir); !why.empty())
        return fail("cannot use the data directory " + dataDir + ": " + why, kSetupError);

    std::vector<std::string> candidates = options.assetsDir.empty() ? desktop::assetCandidates(desktop::programDir())
                                                                    : std::vector<std::string>{options.assetsDir};
    std::string assets = desktop::findAssets(candidates);
    if (assets.empty())
        return fail("no assets found in " + joined(candidates) + " (make them, or give --assets DIR)", kSetupError);

    auto& files = engine::FileUtils::shared();
    files.setAssetRoot(std::filesystem::absolute(assets).string());
    files.setWritablePath(std::filesystem::absolute(dataDir).string());

    std::string error;
    auto host = desktop::DesktopHost::open(options, error);
    if (!host)
        return fail(error, kSetupError);
#ifdef TAZMEL_WITH_GAME
    HostBridge::install(std::make_unique<desktop::DesktopBridge>(TAZMEL_NEWS_URL));
    auto keyFingers = std::make_shared<desktop::KeyFingers>(options.trace);
    host->addKeyHandler([keyFingers](const SDL_KeyboardEvent& event) { return keyFingers->handle(event); });
#endif
    std::unique_ptr<engine::Application> application = engine::createApplication();
    if (!application)
        application = std::make_unique<desktop::DemoApplication>();
    int status = host->run(*application);
    host.reset();
    return status;
}
