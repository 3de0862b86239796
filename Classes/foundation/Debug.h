#pragma once

#include <cstdio>
#include <fmt/format.h>

// Developer output: one "{}"-formatted line on standard output, apart from the engine's log.
template<class... Args> void printFormatted(fmt::format_string<Args...> pattern, Args&&... args)
{
    fmt::print(stdout, pattern, std::forward<Args>(args)...);
    std::fputc('\n', stdout);
}
