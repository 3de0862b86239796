#pragma once

#include "core/Ptr.h"
#include "text/SystemFontLabel.h"

#include <functional>
#include <string>

namespace engine {

// A one-box text entry: shows a placeholder in its own colour while empty, and the typed text (or one mask
// character per typed character when masked) otherwise. Typing reaches it while it is attached to the keyboard;
// only one field is attached at a time. `getString` always gives the real text.
class TextField : public SystemFontLabel
{
public:
    static constexpr char32_t kDefaultMask = U'*';
    static constexpr Color3B kDefaultPlaceholderColor{127, 127, 127};

    static TextField* create(const std::string& placeholder, Size dimensions, TextAlign align,
                             const std::string& fontName, float fontSize);

    bool init() override;
    bool init(const std::string& placeholder, Size dimensions, TextAlign align, const std::string& fontName,
              float fontSize);

    void setString(const std::string& text) override;
    void setPlaceholder(const std::string& placeholder);
    const std::string& getPlaceholder() const { return placeholder_; }
    void setPlaceholderColor(Color3B color);
    Color3B getPlaceholderColor() const { return placeholderColor_; }

    // Masked entry, for passwords: the field shows masks but keeps what was typed.
    void setMasked(bool masked);
    bool isMasked() const { return masked_; }
    void setMaskCharacter(char32_t mask);
    // What the field shows now.
    std::string getDisplayedString() const { return displayedText(); }

    // Shows the on-screen keyboard (on the desktop: starts text input) and sends typing here.
    bool attachKeyboard();
    bool detachKeyboard();
    bool isAttached() const;

    // Typed text and backspace, as the keyboard delivers them to the attached field.
    void insertText(const std::string& text);
    void deleteBackward();

    // Called after every change that typing makes.
    void setOnChange(std::function<void(TextField*)> onChange) { onChange_ = std::move(onChange); }

    void onExit() override;

protected:
    std::string displayedText() const override;
    Color3B displayedColor() const override;
    bool bakesColor() const override { return true; }

private:
    std::string placeholder_;
    Color3B placeholderColor_ = kDefaultPlaceholderColor;
    bool masked_ = false;
    char32_t mask_ = kDefaultMask;
    std::function<void(TextField*)> onChange_;
};

// The keyboard's side of text entry. The host sets the hook that shows and hides the keyboard (on the desktop,
// SDL's text input) and hands typed text and backspace to these entry points, which pass them to the field that
// is attached, if any.
class TextInput
{
public:
    using KeyboardHook = std::function<void(bool shown)>;
    static void setKeyboardHook(KeyboardHook hook);

    // A newline in the text ends the entry: what comes before it is typed and the field lets the keyboard go.
    static void insertText(const std::string& text);
    static void deleteBackward();

    static TextField* attachedField();
    static void attach(TextField* field);
    static void detach(TextField* field);
};

} // namespace engine
