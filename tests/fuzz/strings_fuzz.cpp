// The string table: a property list read through the file utilities, then looked up as the screens do.
#include "FuzzSupport.h"

#include "core/StringTable.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const bool ready = (fuzz::quiet(), true);
    (void)ready;
    const std::string path = fuzz::write("strings-en.xml", data, size);
    const engine::StringTable table = engine::StringTable::read(path);
    std::size_t total = 0;
    for (const auto& [key, text] : table.texts())
        total += table.get(key).size() + key.size() + text.size();
    total += table.get("missing", "fallback").size();
    (void)total;
    return 0;
}
