#pragma once

#include <functional>
#include <string>

namespace engine {

// Kinds of trouble that the engine and the game report besides plain log lines; a test runner counts them.
enum class Problem
{
    MessageBox,   // a modal message box was shown
    Assert,       // an internal invariant failed
    Script,       // the script raised an error
    MissingAsset, // a file, frame, font or sound that was needed is missing or unreadable
};

// Printf-style log line to the engine's log (standard error unless a sink is set).
void log(const char* format, ...) __attribute__((format(printf, 1, 2)));
void logLine(const std::string& line);

using LogSink = std::function<void(const std::string&)>;
void setLogSink(LogSink sink);

using ProblemSink = std::function<void(Problem, const std::string&)>;
void setProblemSink(ProblemSink sink);
// The sink now set, so that a caller can listen for a while and pass everything on.
ProblemSink problemSink();
// Logs the text and tells the problem sink.
void reportProblem(Problem kind, const std::string& text);

// Reports a missing or broken asset: one log line naming the file and the fault.
void reportAssetFault(const std::string& file, const std::string& fault);

// Modal message box with a text and a title. The host decides how it is shown; it is always logged.
using MessageBoxHandler = std::function<void(const std::string& text, const std::string& title)>;
void setMessageBoxHandler(MessageBoxHandler handler);
void messageBox(const std::string& text, const std::string& title);

// Logs "<file> function:<function> line:<line>" and reports an assert problem. Execution goes on.
void assertFailed(const char* file, const char* function, int line, const char* what);

} // namespace engine

#define ENGINE_ASSERT(cond, what)                                                                                      \
    do {                                                                                                               \
        if (!(cond))                                                                                                   \
            ::engine::assertFailed(__FILE__, __func__, __LINE__, what);                                                \
    } while (false)
