#pragma once

#include "core/Geometry.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine::plist {

struct Node;
using Array = std::vector<Node>;
using Dict = std::map<std::string, Node>;

// One value of a property list: nothing, a text, an integer, a real, a boolean, an array or a dictionary.
// Dates and data blocks are kept as their text. Reading a node as another scalar kind converts where it makes
// sense (a numeric text reads as a number, an integer as "12"); containers read as 0, false or "".
struct Node
{
    using Data = std::variant<std::monostate, std::string, std::int64_t, double, bool, Array, Dict>;
    Data data;

    Node() = default;
    Node(std::string v) : data(std::move(v)) {}
    Node(const char* v) : data(std::string(v)) {}
    Node(std::int64_t v) : data(v) {}
    Node(int v) : data(static_cast<std::int64_t>(v)) {}
    Node(double v) : data(v) {}
    Node(bool v) : data(v) {}
    Node(Array v) : data(std::move(v)) {}
    Node(Dict v) : data(std::move(v)) {}

    bool isNull() const { return data.index() == 0; }
    bool isString() const { return std::holds_alternative<std::string>(data); }
    bool isInteger() const { return std::holds_alternative<std::int64_t>(data); }
    bool isReal() const { return std::holds_alternative<double>(data); }
    bool isBool() const { return std::holds_alternative<bool>(data); }

    // Null when the node is another kind.
    const Dict* dict() const { return std::get_if<Dict>(&data); }
    const Array* array() const { return std::get_if<Array>(&data); }
    Dict* dict() { return std::get_if<Dict>(&data); }
    Array* array() { return std::get_if<Array>(&data); }

    std::string string() const;
    double number() const;
    std::int64_t integer() const;
    bool boolean() const;

    // The value under key when this is a dictionary that has it, else null.
    const Node* find(const std::string& key) const;

    bool operator==(const Node& other) const { return data == other.data; }
};

// Parses an XML property list. On failure returns nothing and, when error is given, says what was wrong.
std::optional<Node> parse(std::string_view xml, std::string* error = nullptr);

// Reads a property list through FileUtils; a missing or broken file is reported as an asset fault.
std::optional<Node> readFile(const std::string& name);

// Writes a node as an XML property list (the inverse of parse).
std::string write(const Node& root);

// The brace strings of property lists: "{x,y}" and "{{x,y},{w,h}}". Nothing when malformed.
std::optional<Vec2> parseVec2(std::string_view text);
std::optional<Size> parseSize(std::string_view text);
std::optional<Rect> parseRect(std::string_view text);

} // namespace engine::plist
