/*
 * Passes log lines, problems and message boxes to handlers that can be replaced at run time. Asset
 * faults, message boxes and failed asserts all meet in reportProblem, which logs the text before
 * it calls the problem sink. The handlers are globals used without a lock.
 */
#include "core/Log.h"

#include <cstdarg>
#include <cstdio>
#include <vector>

namespace engine {

namespace {
// An empty handler counts as unset: log lines then go to stderr, and the other two calls are
// skipped.
LogSink g_logSink;
ProblemSink g_problemSink;
MessageBoxHandler g_messageBox;
} // namespace

void logLine(const std::string& line)
{
    if (g_logSink)
        g_logSink(line);
    else
        std::fprintf(stderr, "%s\n", line.c_str());
}

void log(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    va_list copy;
    // Measuring uses up the argument list it is given, so it works on a copy and args stays good
    // for the real write.
    va_copy(copy, args);
    int size = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // The measured size leaves out the closing zero: "hp %d" with 42 measures 5 and needs 6 bytes.
    // An empty or failed format leaves one zero, logged as an empty line.
    std::vector<char> buffer(size > 0 ? size + 1 : 1, '\0');
    if (size > 0)
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
    va_end(args);
    logLine(buffer.data());
}

void setLogSink(LogSink sink) { g_logSink = std::move(sink); }
void setProblemSink(ProblemSink sink) { g_problemSink = std::move(sink); }
ProblemSink problemSink() { return g_problemSink; }

void reportProblem(Problem kind, const std::string& text)
{
    logLine(text);
    if (g_problemSink)
        g_problemSink(kind, text);
}

void reportAssetFault(const std::string& file, const std::string& fault)
{
    reportProblem(Problem::MissingAsset, file + ": " + fault);
}

void setMessageBoxHandler(MessageBoxHandler handler) { g_messageBox = std::move(handler); }

void messageBox(const std::string& text, const std::string& title)
{
    reportProblem(Problem::MessageBox, "[" + title + "] " + text);
    if (g_messageBox)
        g_messageBox(text, title);
}

void assertFailed(const char* file, const char* function, int line, const char* what)
{
    char buffer[512];
    std::snprintf(buffer, sizeof buffer, "%s function:%s line:%d", file, function, line);
    // Only the location is cut to fit the buffer; what is appended afterwards at full length, and
    // may be null.
    reportProblem(Problem::Assert, std::string(buffer) + (what && *what ? std::string(" ") + what : ""));
}

} // namespace engine
