/*
 * Types into TextField objects through the static TextInput calls, as a keyboard would, and checks
 * the stored text, the displayed text and the calls to the keyboard hook. TextInput has one
 * attached field at a time for the whole process, so the fixture detaches whatever a test leaves
 * behind. The last test uses the same fixture to check how a SystemFontLabel's size follows its
 * settings.
 */
#include "core/ReleasePool.h"
#include "render/Texture.h"
#include "scene/Scene.h"
#include "text/SystemFontLabel.h"
#include "text/TextField.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Two pixels to a point, and a keyboard hook that records whether the keyboard is up.
class TextEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Texture::setDefaultContentScale(2);
        TextInput::setKeyboardHook([this](bool shown) { shows.push_back(shown); });
    }
    // The field is detached while the hook is still set, and the hook goes before the fixture
    // does, since its lambda writes to this object's shows.
    void TearDown() override
    {
        if (TextField* field = TextInput::attachedField())
            field->detachKeyboard();
        TextInput::setKeyboardHook(nullptr);
        ReleasePool::shared().drain();
        Texture::setDefaultContentScale(1);
    }

    // One entry for each hook call, in order: true for shown, false for hidden.
    std::vector<bool> shows;
};

} // namespace

TEST_F(TextEntry, MaskedFieldShowsMasksAndKeepsTheText)
{
    Ptr<TextField> field = TextField::create("Enter Password...", {110, 30}, TextAlign::Center, "Times", 12);
    field->setMasked(true);
    // Masking does not touch the placeholder, which shows as long as the field is empty.
    EXPECT_EQ(field->getDisplayedString(), "Enter Password...");
    EXPECT_EQ(field->getContentSize(), Size(110, 30));

    field->attachKeyboard();
    TextInput::insertText("pä");
    TextInput::insertText("ss");
    EXPECT_EQ(field->getString(), "päss");
    EXPECT_EQ(field->getDisplayedString(), "****") << "one mask a character, not a byte";
    // Three deletions take s, s and then the whole two-byte ä, leaving valid text.
    TextInput::deleteBackward();
    TextInput::deleteBackward();
    TextInput::deleteBackward();
    EXPECT_EQ(field->getString(), "p");

    field->setMasked(false);
    EXPECT_EQ(field->getDisplayedString(), "p");
    TextInput::deleteBackward();
    // This one meets an empty field and must change nothing.
    TextInput::deleteBackward();
    EXPECT_EQ(field->getDisplayedString(), "Enter Password...");
}

TEST_F(TextEntry, TypingReachesOnlyTheAttachedFieldUntilItLetsGo)
{
    Ptr<TextField> name = TextField::create("Enter Username...", {115, 25}, TextAlign::Center, "Arial", 13);
    Ptr<TextField> password = TextField::create("Enter Password...", {110, 30}, TextAlign::Center, "Arial", 12);
    // With no field attached the text is dropped, not kept for the next field.
    TextInput::insertText("lost");
    EXPECT_EQ(name->getString(), "");
    EXPECT_TRUE(shows.empty());

    name->attachKeyboard();
    TextInput::insertText("kai\x01");
    password->attachKeyboard();
    // What follows the newline reaches neither field, because the entry has ended by then.
    TextInput::insertText("pw\nafter");
    EXPECT_EQ(name->getString(), "kai") << "control characters are dropped";
    EXPECT_EQ(password->getString(), "pw") << "a newline ends the entry";
    EXPECT_EQ(TextInput::attachedField(), nullptr);
    EXPECT_EQ(shows, std::vector<bool>({true, false})) << "moving between fields keeps the keyboard up";

    // A field that leaves the stage lets the keyboard go.
    Ptr<Scene> scene = create<Scene>();
    scene->addChild(name);
    scene->onEnter();
    name->attachKeyboard();
    name->removeFromParent();
    EXPECT_FALSE(name->isAttached());
    EXPECT_EQ(shows.back(), false);
}

TEST_F(TextEntry, SystemLabelSizeFollowsTextBoxAndStroke)
{
    Ptr<SystemFontLabel> label = SystemFontLabel::create("Quote 7", "Microsoft YaHei", 15);
    Size plain = label->getContentSize();
    EXPECT_GT(plain.width, 20);
    EXPECT_GT(plain.height, 10);
    label->enableStroke({240, 255, 240}, 1);
    // Label sizes are in points: one point of stroke on each side adds 2 to both width and height.
    EXPECT_EQ(label->getContentSize(), Size(plain.width + 2, plain.height + 2));
    label->disableStroke();
    label->setDimensions({130, 0});
    EXPECT_EQ(label->getContentSize().width, 130);
    label->setString("");
    // Empty dimensions take the box away again; with no text either, the label has no size and no
    // texture.
    label->setDimensions({});
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getTexture(), nullptr);
}
