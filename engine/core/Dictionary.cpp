/*
 * Finds keys by scanning a vector of pairs, which is what preserves their order. setObject looks
 * for the key before it appends, so keys stay unique, and texts take the same route wrapped as
 * String objects.
 */
#include "core/Dictionary.h"

#include "core/String.h"

#include <algorithm>

namespace engine {

Object* Dictionary::objectForKey(const std::string& key) const
{
    for (const auto& [k, v] : entries_) {
        if (k == key)
            return v.get();
    }
    return nullptr;
}

std::string Dictionary::text(const std::string& key, const std::string& fallback) const
{
    const auto* s = get<String>(key);
    return s ? s->str() : fallback;
}

void Dictionary::setObject(const std::string& key, Object* object)
{
    // Null is never stored, so a null from objectForKey can only mean a missing key.
    if (!object) {
        remove(key);
        return;
    }
    for (auto& [k, v] : entries_) {
        if (k == key) {
            v = object;
            return;
        }
    }
    entries_.emplace_back(key, object);
}

void Dictionary::setText(const std::string& key, std::string text) { setObject(key, create<String>(std::move(text))); }

void Dictionary::remove(const std::string& key)
{
    // Later entries move down a place, so pointers from entryAt and loops over the entries do not
    // survive a removal. A missing key changes nothing.
    std::erase_if(entries_, [&](const Entry& e) { return e.first == key; });
}

std::vector<std::string> Dictionary::keys() const
{
    std::vector<std::string> out;
    out.reserve(entries_.size());
    for (const auto& [k, v] : entries_)
        out.push_back(k);
    return out;
}

} // namespace engine
