/*
 * Builds a key-to-text map from a property list in one pass and hands it to the constructor; both
 * lookups go through find, so get only adds the swap of a null for the fallback.
 */
#include "core/StringTable.h"

#include "core/Log.h"
#include "core/Plist.h"

namespace engine {

StringTable StringTable::read(const std::string& file)
{
    const auto root = plist::readFile(file);
    if (!root)
        return {};
    const plist::Dict* dict = root->dict();
    if (!dict) {
        reportAssetFault(file, "a string table must be a dictionary");
        return {};
    }
    std::map<std::string, std::string> texts;
    for (const auto& [key, value] : *dict) {
        if (!value.dict() && !value.array())
            texts.emplace(key, value.string());
    }
    return StringTable(std::move(texts));
}

// The pointer goes into this table's own map, so it must not outlive the table; get returns a copy
// instead.
const std::string* StringTable::find(const std::string& key) const
{
    const auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
}

std::string StringTable::get(const std::string& key, const std::string& fallback) const
{
    const auto* text = find(key);
    return text ? *text : fallback;
}

} // namespace engine
