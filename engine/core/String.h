#pragma once

#include "core/Object.h"

#include <cstdint>
#include <string>

namespace engine {

// A text as an engine object, so that it can sit in an Array or a Dictionary beside other objects. Reading it as
// a number takes the leading number of the text (0 when there is none), like the data files expect.
class String : public Object
{
public:
    bool init() { return true; }
    bool init(std::string text)
    {
        text_ = std::move(text);
        return true;
    }

    const std::string& str() const { return text_; }
    void set(std::string text) { text_ = std::move(text); }
    bool empty() const { return text_.empty(); }

    int intValue() const;
    std::int64_t int64Value() const;
    double doubleValue() const;
    float floatValue() const { return static_cast<float>(doubleValue()); }
    // Only "", "0" and "false" read as false.
    bool boolValue() const;

private:
    std::string text_;
};

} // namespace engine
