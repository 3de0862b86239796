#pragma once
// A mistake in a content description: where it is and what was expected there.
// Every builder throws this, so that the tool can stop with "file:line: message".
#include <stdexcept>
#include <string>

namespace assetgen {

class ContentError : public std::runtime_error
{
public:
    ContentError(std::string file, int line, const std::string& message)
        : std::runtime_error(format(file, line, message)), file_(std::move(file)), line_(line)
    {}

    const std::string& file() const { return file_; }
    int line() const { return line_; }

private:
    static std::string format(const std::string& file, int line, const std::string& message)
    {
        if (file.empty())
            return message;
        if (line <= 0)
            return file + ": " + message;
        return file + ":" + std::to_string(line) + ": " + message;
    }

    std::string file_;
    int line_;
};

} // namespace assetgen
