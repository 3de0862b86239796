#pragma once

#include "core/Plist.h"

#include <cstdint>
#include <string>

namespace engine {

// Small settings that outlive a run (sound switches, one-time flags), kept by key in a property-list file in the
// writable folder. A key that was never written reads as false, 0 or "". Every change is written at once and the
// file is replaced atomically, so that a crash leaves either the old or the new settings, never half of them.
class UserDefaults
{
public:
    // The name of the file in the writable folder.
    static constexpr const char* kFileName = "UserDefaults.xml";

    static UserDefaults& shared();

    bool getBoolForKey(const std::string& key, bool fallback = false);
    void setBoolForKey(const std::string& key, bool value);
    std::int64_t getIntegerForKey(const std::string& key, std::int64_t fallback = 0);
    void setIntegerForKey(const std::string& key, std::int64_t value);
    std::string getStringForKey(const std::string& key, const std::string& fallback = {});
    void setStringForKey(const std::string& key, const std::string& value);
    bool hasKey(const std::string& key);
    void removeKey(const std::string& key);

    // Writes pending changes (one that failed to write earlier); true when the file is up to date.
    bool flush();
    // Forgets what was read so that the next access reads the file again. A change of writable folder does this
    // by itself.
    void reload();

private:
    const plist::Node* find(const std::string& key);
    void store(const std::string& key, plist::Node value);
    void load();

    plist::Dict values_;
    std::string loadedFrom_;
    bool loaded_ = false;
    bool dirty_ = false;
};

} // namespace engine
