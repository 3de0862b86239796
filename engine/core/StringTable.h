#pragma once

#include <map>
#include <string>

namespace engine {

// The display texts of one language, by key, read from a property list whose root dictionary maps each key to its
// text. A table that cannot be read is empty (the fault is logged once); a missing key reads as the fallback.
class StringTable
{
public:
    StringTable() = default;
    explicit StringTable(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}

    // Reads the table through the file utilities. Numbers and booleans are kept as their text; nested arrays and
    // dictionaries are not texts and are left out.
    static StringTable read(const std::string& file);

    // Null when the key is missing.
    const std::string* find(const std::string& key) const;
    std::string get(const std::string& key, const std::string& fallback = {}) const;
    bool empty() const { return texts_.empty(); }
    std::size_t size() const { return texts_.size(); }
    const std::map<std::string, std::string>& texts() const { return texts_; }

private:
    std::map<std::string, std::string> texts_;
};

} // namespace engine
