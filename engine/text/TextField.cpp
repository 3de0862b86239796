#include "text/TextField.h"

#include "core/Ptr.h"
#include "text/Utf8.h"

namespace engine {

namespace {

constexpr char kNewline = '\n';
constexpr char kReturn = '\r';

struct Keyboard
{
    Weak<TextField> attached;
    TextInput::KeyboardHook hook;
};

Keyboard& keyboard()
{
    static Keyboard state;
    return state;
}

// Control characters other than newlines do not belong in a one-box field.
std::string printable(const std::string& text)
{
    std::string out;
    for (char32_t code : utf8::decode(text))
        if (code >= U' ' && code != 0x7F)
            utf8::append(out, code);
    return out;
}

} // namespace

TextField* TextField::create(const std::string& placeholder, Size dimensions, TextAlign align,
                             const std::string& fontName, float fontSize)
{
    return engine::create<TextField>(placeholder, dimensions, align, fontName, fontSize);
}

bool TextField::init() { return init("", {}, TextAlign::Left, "", 12); }

bool TextField::init(const std::string& placeholder, Size dimensions, TextAlign align, const std::string& fontName,
                     float fontSize)
{
    placeholder_ = placeholder;
    return SystemFontLabel::init("", fontName, fontSize, dimensions, align, VerticalAlign::Center);
}

void TextField::setString(const std::string& text) { SystemFontLabel::setString(printable(text)); }

void TextField::setPlaceholder(const std::string& placeholder)
{
    placeholder_ = placeholder;
    refresh();
}

void TextField::setPlaceholderColor(Color3B color)
{
    placeholderColor_ = color;
    refresh();
}

void TextField::setMasked(bool masked)
{
    masked_ = masked;
    refresh();
}

void TextField::setMaskCharacter(char32_t mask)
{
    mask_ = mask;
    refresh();
}

std::string TextField::displayedText() const
{
    const std::string& text = getString();
    if (text.empty())
        return placeholder_;
    if (!masked_)
        return text;
    std::u32string masks(utf8::length(text), mask_);
    return utf8::encode(masks);
}

Color3B TextField::displayedColor() const { return getString().empty() ? placeholderColor_ : getColor(); }

bool TextField::attachKeyboard()
{
    TextInput::attach(this);
    return true;
}

bool TextField::detachKeyboard()
{
    if (!isAttached())
        return false;
    TextInput::detach(this);
    return true;
}

bool TextField::isAttached() const { return TextInput::attachedField() == this; }

void TextField::insertText(const std::string& text)
{
    std::string typed = printable(text);
    if (typed.empty())
        return;
    SystemFontLabel::setString(getString() + typed);
    if (onChange_)
        onChange_(this);
}

void TextField::deleteBackward()
{
    if (getString().empty())
        return;
    SystemFontLabel::setString(utf8::dropLast(getString()));
    if (onChange_)
        onChange_(this);
}

// A field that leaves the stage lets the keyboard go.
void TextField::onExit()
{
    detachKeyboard();
    SystemFontLabel::onExit();
}

void TextInput::setKeyboardHook(KeyboardHook hook) { keyboard().hook = std::move(hook); }

void TextInput::insertText(const std::string& text)
{
    TextField* field = attachedField();
    if (!field)
        return;
    Ptr<TextField> keep = field;
    std::size_t end = text.find_first_of({kNewline, kReturn});
    field->insertText(text.substr(0, end));
    if (end != std::string::npos)
        field->detachKeyboard();
}

void TextInput::deleteBackward()
{
    if (TextField* field = attachedField()) {
        Ptr<TextField> keep = field;
        field->deleteBackward();
    }
}

TextField* TextInput::attachedField() { return keyboard().attached.get(); }

void TextInput::attach(TextField* field)
{
    Keyboard& state = keyboard();
    bool wasShown = state.attached.get() != nullptr;
    state.attached = field;
    if (!wasShown && field && state.hook)
        state.hook(true);
}

void TextInput::detach(TextField* field)
{
    Keyboard& state = keyboard();
    if (!field || state.attached.get() != field)
        return;
    state.attached.reset();
    if (state.hook)
        state.hook(false);
}

} // namespace engine
