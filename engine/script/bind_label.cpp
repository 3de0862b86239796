/*
 * Registers the two kinds of text label with Lua: BitmapFontLabel as a Node and SystemFontLabel as
 * a Sprite. Each offers create in several lengths, one lambda per parameter list, and leaves what
 * a shorter form omits to the C++ factory. The alignment enumerations are attached to the classes,
 * so scripts pass named values instead of bare numbers.
 */
#include "script/Bindings.h"
#include "script/ScriptBinding.h"
#include "text/BitmapFontLabel.h"
#include "text/SystemFontLabel.h"

namespace engine::bindings {

void bindLabel(lua_State* L)
{
    using Text = const std::string&;
    // The forms of create take two, three or four arguments, each adding one at the end: width,
    // then alignment. An alignment can therefore be given only together with a width.
    ScriptClass<BitmapFontLabel, Node>(L, "BitmapFontLabel")
        .constructor("create", [](Text text, Text font) { return BitmapFontLabel::create(text, font); })
        .constructor("create",
                     [](Text text, Text font, float width) { return BitmapFontLabel::create(text, font, width); })
        .constructor("create", [](Text text, Text font, float width,
                                  TextAlign align) { return BitmapFontLabel::create(text, font, width, align); })
        .method("setString", &BitmapFontLabel::setString)
        .method("getString", &BitmapFontLabel::getString)
        .method("setWidth", &BitmapFontLabel::setWidth)
        .method("setAlignment", &BitmapFontLabel::setAlignment)
        .method("getLineCount", [](BitmapFontLabel& self) { return static_cast<int>(self.getLineCount()); })
        .enumeration<TextAlign>(
            "Align", {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}});

    // create takes three, five or six arguments; there is no form with four, so a box comes with a
    // horizontal alignment. Align is registered here as well as on BitmapFontLabel, and both
    // tables map the same names to the same TextAlign values.
    ScriptClass<SystemFontLabel, Sprite>(L, "SystemFontLabel")
        .constructor("create",
                     [](Text text, Text font, float points) { return SystemFontLabel::create(text, font, points); })
        .constructor("create", [](Text text, Text font, float points, Size box,
                                  TextAlign align) { return SystemFontLabel::create(text, font, points, box, align); })
        .constructor("create",
                     [](Text text, Text font, float points, Size box, TextAlign align, VerticalAlign vertical) {
                         // Only this longest form sets the vertical alignment at creation;
                         // otherwise a script calls setVerticalAlignment afterwards.
                         return SystemFontLabel::create(text, font, points, box, align, vertical);
                     })
        .method("setString", [](SystemFontLabel& self, Text text) { self.setString(text); })
        .method("getString", [](SystemFontLabel& self) { return self.getString(); })
        .method("setFontName", &SystemFontLabel::setFontName)
        .method("setFontSize", &SystemFontLabel::setFontSize)
        .method("setDimensions", &SystemFontLabel::setDimensions)
        .method("setHorizontalAlignment", &SystemFontLabel::setHorizontalAlignment)
        .method("setVerticalAlignment", &SystemFontLabel::setVerticalAlignment)
        .method("enableStroke", &SystemFontLabel::enableStroke)
        .method("disableStroke", &SystemFontLabel::disableStroke)
        .enumeration<TextAlign>("Align",
                                {{"Left", TextAlign::Left}, {"Center", TextAlign::Center}, {"Right", TextAlign::Right}})
        .enumeration<VerticalAlign>(
            "VerticalAlign",
            {{"Top", VerticalAlign::Top}, {"Center", VerticalAlign::Center}, {"Bottom", VerticalAlign::Bottom}});
}

} // namespace engine::bindings
