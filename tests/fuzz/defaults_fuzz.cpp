// The user defaults: the settings file of the writable folder read, looked up, changed and written back.
#include "FuzzSupport.h"

#include "core/FileUtils.h"
#include "core/UserDefaults.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = [] {
        fuzz::quiet();
        engine::FileUtils::shared().setWritablePath((fuzz::scratch() / "writable").string());
        return true;
    }();
    (void)ready;
    fuzz::write(std::string("writable/") + engine::UserDefaults::kFileName, data, size);
    engine::UserDefaults& defaults = engine::UserDefaults::shared();
    defaults.reload();
    // The keys the game reads, and one that no file has.
    for (const char* key : {"isPreload", "isBGM", "isVoice", "isHardCore", "never written"}) {
        (void)defaults.hasKey(key);
        (void)defaults.getBoolForKey(key);
        (void)defaults.getIntegerForKey(key, 7);
        (void)defaults.getStringForKey(key, "fallback");
    }
    defaults.setIntegerForKey("isPreload", 1);
    defaults.setStringForKey("fuzzed", "text & <markup>");
    defaults.removeKey("isVoice");
    (void)defaults.flush();
    // What was written reads back.
    defaults.reload();
    if (defaults.getIntegerForKey("isPreload") != 1 || defaults.getStringForKey("fuzzed") != "text & <markup>")
        std::abort();
    return 0;
}
