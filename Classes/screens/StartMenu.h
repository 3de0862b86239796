#pragma once

#include "core/Ptr.h"
#include "scene/Scene.h"
#include "screens/MenuButton.h"

#include <vector>

namespace engine {
class ClippingNode;
class Object;
class Sprite;
class SystemFontLabel;
class TextField;
} // namespace engine

// The title screen. Three large buttons lead on: the plain mode menu, the hard-core question and then the mode
// menu, and the host's exit question. Around them a cycling avatar, a notice line drawn at random from the
// quotes of the string table that scrolls through a mask, a news button that asks the host for its web page, and
// a login button whose small form never succeeds. The start-up script shows it first and sets the cheat level
// through it.
class StartMenu : public engine::Layer
{
public:
    // Where the notice re-enters once it has scrolled out, and how far it moves each frame, in points.
    static constexpr float kNoticeRestartX = 190;
    static constexpr float kNoticeStepPerFrame = 0.6f;

    static StartMenu* create();
    // Sets the cheat level that the modes save and restore.
    static void setCheats(int level);

    bool init() override;
    // Builds the notice strip; once per title menu.
    void setNotice();
    // Scrolls the notice by a fixed step each frame, whatever the frame's length.
    void update(float dt) override;
    void onExit() override;

    // The buttons' choices.
    void onTrainingCallBack();
    void onHardLayerCallBack();
    void onCreditsCallBack();
    void onExitCallBack();
    // The hard-core question's answers.
    void onHardCoreOn(engine::Object* sender);
    void onHardCoreOff(engine::Object* sender);

    // The exit question, through the host; also the back key once someone switches it on for this layer.
    void onBackKey() override;
    void onNewsBtn(engine::Object* sender);

    // The login form: open it, try (it always fails after a few seconds), cancel.
    void onLoginBtn(engine::Object* sender);
    void onLogin(engine::Object* sender);
    void onLoginCancel(engine::Object* sender);
    void onLoginCancel2(float dt);
    // While the form is open, a touch that no button takes chooses the field to type in.
    bool onTouchBegan(engine::Touch* touch) override;

    const std::vector<engine::Weak<MenuButton>>& getButtons() const { return buttons_; }
    engine::Layer* getHardCoreDialog() const { return hardCoreDialog_.get(); }
    engine::Layer* getLoginForm() const { return loginForm_.get(); }
    engine::Sprite* getRefreshIcon() const { return refreshIcon_.get(); }
    engine::TextField* getUserNameField() const { return userNameField_.get(); }
    engine::TextField* getPasswordField() const { return passwordField_.get(); }
    engine::Layer* getNoticeLayer() const { return noticeLayer_.get(); }
    engine::SystemFontLabel* getNoticeLabel() const { return noticeLabel_.get(); }

private:
    void addAvatar();
    // A one-item menu in the upper-left corner.
    void addCornerButton(const char* frame, float x, void (StartMenu::*callback)(engine::Object*));
    // Opens the mode menu with the custom-select flag as given.
    void openModeMenu(bool customSelect);
    void closeHardCoreDialog();
    // Takes the form away with its icon and fields; the layer stops taking touches.
    void closeLoginForm();

    // The buttons are children of the layer, which owns them.
    std::vector<engine::Weak<MenuButton>> buttons_;
    engine::Weak<engine::Layer> hardCoreDialog_;
    engine::Weak<engine::Layer> loginForm_;
    engine::Weak<engine::Sprite> refreshIcon_;
    engine::Weak<engine::TextField> userNameField_;
    engine::Weak<engine::TextField> passwordField_;
    engine::Weak<engine::Layer> noticeLayer_;
    engine::Weak<engine::SystemFontLabel> noticeLabel_;
};
