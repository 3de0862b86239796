#pragma once
// Stable 64-bit hashing (FNV-1a) for the incremental-build stamps. The value
// must not change between runs or machines, so std::hash is not used.
#include <cstdint>
#include <string>
#include <string_view>

namespace assetgen {

class Hasher
{
public:
    Hasher& add(std::string_view bytes)
    {
        for (unsigned char c : bytes) {
            h_ ^= c;
            h_ *= 1099511628211ull;
        }
        // A separator so that ("ab","c") and ("a","bc") differ.
        h_ ^= 0xff;
        h_ *= 1099511628211ull;
        return *this;
    }
    Hasher& add(std::uint64_t v) { return add(std::string_view(reinterpret_cast<const char*>(&v), sizeof v)); }
    std::uint64_t value() const { return h_; }
    std::string hex() const;

private:
    std::uint64_t h_ = 14695981039346656037ull;
};

} // namespace assetgen
