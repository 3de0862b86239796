#pragma once

#include <cstdint>
#include <string>
#include <variant>

namespace engine {

// The engine's variant value: empty, a boolean, a signed or unsigned integer, a real number or a text. Reading it
// as another kind converts; an empty value reads as 0, false or "". Negative numbers read as unsigned stop at 0.
class Value
{
public:
    Value() = default;
    Value(bool v) : data_(v) {}
    Value(int v) : data_(static_cast<std::int64_t>(v)) {}
    Value(long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(long long v) : data_(static_cast<std::int64_t>(v)) {}
    Value(unsigned v) : data_(static_cast<std::uint64_t>(v)) {}
    Value(unsigned long v) : data_(static_cast<std::uint64_t>(v)) {}
    Value(unsigned long long v) : data_(static_cast<std::uint64_t>(v)) {}
    Value(float v) : data_(static_cast<double>(v)) {}
    Value(double v) : data_(v) {}
    Value(const char* v) : data_(std::string(v)) {}
    Value(std::string v) : data_(std::move(v)) {}

    bool isNull() const { return data_.index() == 0; }
    bool isString() const { return std::holds_alternative<std::string>(data_); }

    bool asBool() const;
    int asInt() const;
    unsigned asUnsigned() const;
    std::int64_t asInt64() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    double asDouble() const;
    std::string asString() const;

    bool operator==(const Value& other) const { return data_ == other.data_; }

private:
    std::variant<std::monostate, bool, std::int64_t, std::uint64_t, double, std::string> data_;
};

} // namespace engine
