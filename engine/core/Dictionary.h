#pragma once

#include "core/Object.h"
#include "core/Ptr.h"

#include <string>
#include <utility>
#include <vector>

namespace engine {

class String;

// Engine objects by text key, retained, kept in the order the keys were first set: a data record is walked in file
// order. The records are small (a handful of keys), so a look-up is a plain scan.
class Dictionary : public Object
{
public:
    using Entry = std::pair<std::string, Ptr<Object>>;

    bool init() { return true; }

    std::size_t count() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }

    // Null when the key is missing.
    Object* objectForKey(const std::string& key) const;
    template<class T> T* get(const std::string& key) const { return dynamic_cast<T*>(objectForKey(key)); }
    // The text under key, or the fallback when the key is missing or holds no String.
    std::string text(const std::string& key, const std::string& fallback = {}) const;

    // Replaces the value of a key in place, keeping its position; a new key goes last. A null object removes it.
    void setObject(const std::string& key, Object* object);
    // Stores a text as a String.
    void setText(const std::string& key, std::string text);
    void remove(const std::string& key);
    void removeAll() { entries_.clear(); }

    std::vector<std::string> keys() const;
    const Entry* entryAt(std::size_t index) const { return index < entries_.size() ? &entries_[index] : nullptr; }

    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
};

} // namespace engine
