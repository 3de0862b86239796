#include "core/String.h"

#include "core/Value.h"

namespace engine {

// The variant value already knows how to read numbers out of text, clamping and all.
int String::intValue() const { return Value(text_).asInt(); }
std::int64_t String::int64Value() const { return Value(text_).asInt64(); }
double String::doubleValue() const { return Value(text_).asDouble(); }
bool String::boolValue() const { return Value(text_).asBool(); }

} // namespace engine
