/*
 * Holds the whole settings dictionary in memory and mirrors it to one file. Access by key goes
 * through load first, which reads the file on first use, after reload or when the writable path
 * has changed. A change then sets the dirty flag, and flush writes out the entire dictionary. A
 * failed write leaves the flag set, so the next change or an explicit flush tries again.
 */
#include "core/UserDefaults.h"

#include "core/FileUtils.h"
#include "core/Log.h"

namespace engine {

UserDefaults& UserDefaults::shared()
{
    static UserDefaults instance;
    return instance;
}

void UserDefaults::load()
{
    // A new writable folder (the host sets it after start-up) has settings of its own.
    const std::string path = FileUtils::shared().getWritablePath() + kFileName;
    if (loaded_ && path == loadedFrom_)
        return;
    // Set before the read, so that a missing or broken file is not read and reported again at each
    // access.
    loaded_ = true;
    loadedFrom_ = path;
    dirty_ = false;
    values_.clear();
    const auto bytes = FileUtils::shared().readFile(path);
    if (!bytes) {
        log("%s: no saved settings yet, starting empty", path.c_str());
        return;
    }
    std::string error;
    auto root = plist::parse(*bytes, &error);
    if (root && !root->dict())
        error = "the root is not a dictionary";
    if (!root || !root->dict()) {
        reportAssetFault(path, error + "; settings start empty");
        return;
    }
    values_ = std::move(*root->dict());
}

void UserDefaults::reload() { loaded_ = false; }

// The pointer goes into values_, so removing the key or rereading the file ends it; the getters
// use it at once.
const plist::Node* UserDefaults::find(const std::string& key)
{
    load();
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void UserDefaults::store(const std::string& key, plist::Node value)
{
    load();
    auto [it, inserted] = values_.try_emplace(key, value);
    if (!inserted) {
        // On an existing key try_emplace leaves both values as they were, so they can be compared
        // here; an equal one returns before the flag is set or the file written.
        if (it->second == value)
            return;
        it->second = std::move(value);
    }
    dirty_ = true;
    flush();
}

bool UserDefaults::flush()
{
    // The flag is set only after load has run, so loadedFrom_ holds a path whenever a write gets
    // past this check.
    if (!dirty_)
        return true;
    if (!FileUtils::shared().writeFileAtomically(loadedFrom_, plist::write(plist::Node(values_)))) {
        log("%s: could not save settings", loadedFrom_.c_str());
        return false;
    }
    dirty_ = false;
    return true;
}

bool UserDefaults::getBoolForKey(const std::string& key, bool fallback)
{
    const auto* node = find(key);
    return node ? node->boolean() : fallback;
}

void UserDefaults::setBoolForKey(const std::string& key, bool value) { store(key, plist::Node(value)); }

std::int64_t UserDefaults::getIntegerForKey(const std::string& key, std::int64_t fallback)
{
    const auto* node = find(key);
    return node ? node->integer() : fallback;
}

void UserDefaults::setIntegerForKey(const std::string& key, std::int64_t value) { store(key, plist::Node(value)); }

std::string UserDefaults::getStringForKey(const std::string& key, const std::string& fallback)
{
    const auto* node = find(key);
    return node ? node->string() : fallback;
}

void UserDefaults::setStringForKey(const std::string& key, const std::string& value) { store(key, plist::Node(value)); }

bool UserDefaults::hasKey(const std::string& key) { return find(key) != nullptr; }

void UserDefaults::removeKey(const std::string& key)
{
    load();
    if (values_.erase(key) > 0) {
        dirty_ = true;
        flush();
    }
}

} // namespace engine
