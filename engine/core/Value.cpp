/*
 * Converts the variant according to the kind it holds, with the narrower readings built on the
 * wider ones. asInt clamps what asInt64 gives, asBool tests asDouble for everything but text, and
 * asUnsigned deals with unsigned values and text itself before it turns to asInt64. Integer
 * readings stop at the limits of their type instead of wrapping.
 */
#include "core/Value.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {

namespace {
// Merges the call operators of several lambdas into one object for std::visit. Overload resolution
// prefers the exact type, which matters because bool, the integers and double convert to one
// another.
template<class... F> struct Overload : F...
{
    using F::operator()...;
};
template<class... F> Overload(F...) -> Overload<F...>;
} // namespace

// Integers beyond 2^53 may be rounded here; asInt64 reads them without that loss.
double Value::asDouble() const
{
    return std::visit(Overload{[](std::monostate) { return 0.0; }, [](bool v) { return v ? 1.0 : 0.0; },
                               [](std::int64_t v) { return static_cast<double>(v); },
                               [](std::uint64_t v) { return static_cast<double>(v); }, [](double v) { return v; },
                               [](const std::string& v) { return std::strtod(v.c_str(), nullptr); }},
                      data_);
}

std::int64_t Value::asInt64() const
{
    // std::visit needs the same return type from every lambda, so it is spelled out where a plain
    // 0 or 1 would make it int. Text is read only as far as its decimal digits go: "1e3" gives 1
    // here but 1000 from asDouble.
    return std::visit(
        Overload{[](std::monostate) -> std::int64_t { return 0; }, [](bool v) -> std::int64_t { return v ? 1 : 0; },
                 [](std::int64_t v) { return v; },
                 [](std::uint64_t v) {
                     return v > static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())
                                ? std::numeric_limits<std::int64_t>::max()
                                : static_cast<std::int64_t>(v);
                 },
                 [](double v) -> std::int64_t {
                     // NaN compares false with both limits below and would reach the cast, which
                     // is undefined for it.
                     if (std::isnan(v))
                         return 0;
                     // The limit lies just under 2^63 (about 9.223e18), so whatever passes both
                     // checks fits the cast: 9.1e18 is converted, 9.21e18 already gives the
                     // maximum.
                     if (v >= 9.2e18)
                         return std::numeric_limits<std::int64_t>::max();
                     if (v <= -9.2e18)
                         return std::numeric_limits<std::int64_t>::min();
                     return static_cast<std::int64_t>(v);
                 },
                 [](const std::string& v) -> std::int64_t { return std::strtoll(v.c_str(), nullptr, 10); }},
        data_);
}

int Value::asInt() const
{
    std::int64_t v = asInt64();
    if (v > std::numeric_limits<int>::max())
        return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min())
        return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

unsigned Value::asUnsigned() const
{
    if (auto* u = std::get_if<std::uint64_t>(&data_))
        return *u > std::numeric_limits<unsigned>::max() ? std::numeric_limits<unsigned>::max()
                                                         : static_cast<unsigned>(*u);
    if (auto* s = std::get_if<std::string>(&data_)) {
        unsigned long long parsed = std::strtoull(s->c_str(), nullptr, 10);
        // strtoull accepts a minus sign and negates in the unsigned type, so "-1" would otherwise
        // come out as the maximum.
        if (!s->empty() && s->front() == '-')
            return 0;
        return parsed > std::numeric_limits<unsigned>::max() ? std::numeric_limits<unsigned>::max()
                                                             : static_cast<unsigned>(parsed);
    }
    std::int64_t v = asInt64();
    if (v <= 0)
        return 0;
    return v > std::numeric_limits<unsigned>::max() ? std::numeric_limits<unsigned>::max() : static_cast<unsigned>(v);
}

bool Value::asBool() const
{
    // Text is compared whole, not parsed as a number, so "0.0" reads as true.
    if (auto* s = std::get_if<std::string>(&data_))
        return !s->empty() && *s != "0" && *s != "false";
    return asDouble() != 0.0;
}

std::string Value::asString() const
{
    return std::visit(
        Overload{[](std::monostate) { return std::string(); }, [](bool v) { return std::string(v ? "true" : "false"); },
                 [](std::int64_t v) { return std::to_string(v); }, [](std::uint64_t v) { return std::to_string(v); },
                 [](double v) {
                     char buffer[64];
                     // to_chars writes the shortest text that reads back as the same double (0.1
                     // gives "0.1") and no terminator, so the string is built from the range.
                     auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, v);
                     return ec == std::errc() ? std::string(buffer, end) : std::string("0");
                 },
                 [](const std::string& v) { return v; }},
        data_);
}

} // namespace engine
