/*
 * Builds a visual effect as a sprite from the kEffects row that carries its name. init works in a
 * fixed order: picture, then anchor, scale and tilt, then the place taken from the owner, then the
 * way the effect ends, and last its animation and sound. The row decides each of these steps, so a
 * new effect that fits the existing kinds needs only a new row. Looping buff effects are not ended
 * here, while timed ones schedule their own removal.
 */
#include "fighter/Effect.h"

#include "action/Composite.h"
#include "action/Motion.h"
#include "audio/AudioEngine.h"
#include "core/Clock.h"
#include "core/Log.h"
#include "core/UserDefaults.h"
#include "fighter/CharacterBase.h"
#include "fighter/EffectTables.h"
#include "foundation/ActionHelpers.h"
#include "foundation/CallFunc.h"

#include <string_view>

namespace {

// Shorthands that keep the dispatch table one row a line.
constexpr auto kSequence = EffectFrames::Sequence;
constexpr auto kWord = EffectFrames::Word;
constexpr auto kStill = EffectFrames::Still;
constexpr auto kBottom = EffectAnchor::BottomCentre;
constexpr auto kCentre = EffectAnchor::Centre;

// Every effect by name. A prefix "{}" stands for the effect's own name.
constexpr EffectRow kEffects[] = {
    {.names = {"n_hit", "b_hit"},
     .prefix = "red_damge_",
     .count = 3,
     .fps = 14,
     .anchor = kBottom,
     .scale = 0.6f,
     .placed = true,
     .jitter = true},
    {.names = {"l_hit", "f_hit", "f2_hit", "c_hit", "o_hit", "o2_hit", "ob_hit", "ab_hit", "ac_hit", "ct_hit", "ts_hit",
               "s_hit"},
     .prefix = "red_damge_",
     .count = 3,
     .fps = 14,
     .anchor = kBottom,
     .scale = 0.8f,
     .placed = true},
    {.names = {"bl_hit", "bc_hit", "bf_hit", "sl_hit"},
     .prefix = "blue_damge_",
     .count = 3,
     .fps = 14,
     .anchor = kCentre,
     .scale = 0.6f,
     .randomTilt = true,
     .placed = true,
     .ownerHeights = 0.5f},
    {.names = {"a_hit"},
     .prefix = "bottom_damage_",
     .count = 5,
     .fps = 20,
     .anchor = kBottom,
     .placed = true,
     .dx = 16},
    {.names = {"brelvoza", "kurae", "dbtx", "ka", "morvissa", "pelvor", "kaihou"},
     .frames = kWord,
     .anchor = kBottom,
     .placed = true,
     .dx = 16,
     .end = EffectEnd::Word},
    {.names = {"Sendrow"}, .prefix = "Sendrow_", .count = 8, .fps = 10},
    {.names = {"Dwesk"}, .prefix = "Dwesk_", .count = 6, .fps = 10},
    {.names = {"hp_restore", "speedUp"}, .prefix = "{}_", .count = 4, .fps = 5, .end = EffectEnd::RemoveThenOwnerClean},
    {.names = {"smk"},
     .prefix = "smk_",
     .count = 4,
     .fps = 10,
     .anchor = kBottom,
     .placed = true,
     .sound = "Audio/Effect/poof.ogg"},
    {.names = {"tishen"}, .prefix = "tishen_", .count = 6, .fps = 10, .anchor = kBottom, .placed = true},
    {.names = {"stun"},
     .prefix = "stun_",
     .count = 4,
     .fps = 5,
     .anchor = kBottom,
     .placed = true,
     .dy = -2,
     .ownerHeights = 1},
    {.names = {"DarkFlame"},
     .prefix = "DarkFlame_Effect_",
     .count = 4,
     .fps = 10,
     .loop = true,
     .anchor = kBottom,
     .placed = true,
     .end = EffectEnd::AfterDelay,
     .seconds = 2.8f},
    {.names = {"Bagua"},
     .prefix = "Bagua_",
     .count = 23,
     .fps = 10,
     .anchor = kBottom,
     .placed = true,
     .dx = 2,
     .dy = -52},
    {.names = {"Brovanil"},
     .frames = kStill,
     .anchor = kBottom,
     .placed = true,
     .ownHeights = -0.5f,
     .end = EffectEnd::AfterDelay,
     .seconds = 0.3f},
    {.names = {"kazi"},
     .frames = kStill,
     .anchor = kBottom,
     .placed = true,
     .inFront = true,
     .ownerHeights = 0.5f,
     .end = EffectEnd::Pulse},
    {.names = {"velomirth", "velomirth2", "velomirth3", "velomirth4"},
     .frames = kStill,
     .anchor = kCentre,
     .placed = true,
     .inFront = true,
     .ownerHeights = 1,
     .end = EffectEnd::SpinAndGrow},
    {.names = {"Quelvast", "Quelvast2"},
     .prefix = "{}_Effect_",
     .count = 3,
     .fps = 10,
     .anchor = kBottom,
     .placed = true},
    {.names = {"hBuff"},
     .prefix = "{}_Effect_",
     .count = 3,
     .fps = 5,
     .loop = true,
     .anchor = kBottom,
     .end = EffectEnd::Owner},
    {.names = {"sBuff", "dcBuff"},
     .prefix = "{}_Effect_",
     .count = 10,
     .fps = 10,
     .loop = true,
     .anchor = kBottom,
     .end = EffectEnd::Owner},
    {.names = {"hsBuff", "tBuff"},
     .prefix = "{}_Effect_",
     .count = 12,
     .fps = 10,
     .loop = true,
     .anchor = kBottom,
     .end = EffectEnd::Owner},
    {.names = {"jdBuff", "bmBuff"},
     .prefix = "{}_Effect_",
     .count = 8,
     .fps = 10,
     .loop = true,
     .anchor = kBottom,
     .end = EffectEnd::Owner},
    {.names = {"dhBuff"}, .frames = EffectFrames::Flames, .fps = 10, .loop = true, .end = EffectEnd::Owner},
};

// "In front" of the owner, by its facing.
constexpr float kInFront = 32;

// The random tilt of the blue sparks: 10 to 39 degrees.
constexpr int kTiltSpan = 30;
constexpr int kTiltLeast = 10;

// The placement jitter of the small red sparks.
constexpr int kJitterX = 4;
constexpr int kJitterY = 16;

// The three burning flames of "dhBuff", in the effect's own space, and their animation.
constexpr engine::Vec2 kFlameSpots[] = {{10, 0}, {-10, 18}, {10, 34}};
constexpr const char* kFlamePrefix = "FireEffect_";
// This is kFlamePrefix with the first frame number added, so the two change together.
constexpr const char* kFlameFirst = "FireEffect_01";
constexpr unsigned kFlameFrames = 4;

// The pulse of "kazi" and the spin of "velomirth".
constexpr float kPulseSeconds = 0.1f;
// The growth is undone by its reverse, so a pulse goes to 1.2 times the size and back in 0.2 s.
constexpr float kPulseFactor = 1.2f;
constexpr float kSpinSeconds = 0.3f;
constexpr float kSpinDegrees = 180;
constexpr float kGrowSeconds = 0.2f;
constexpr float kGrowFactor = 1.6f;

// Word effects hold their frame this long.
constexpr float kWordSeconds = 1;

constexpr const char* kVoiceKey = "isVoice";

// Unset would come out as the centre too, so the caller has to test for it first.
engine::Vec2 anchorOf(EffectAnchor anchor)
{
    return anchor == EffectAnchor::BottomCentre ? engine::Vec2(0.5f, 0) : engine::Vec2(0.5f, 0.5f);
}

// The prefix with the effect's name put in for "{}".
std::string expandPrefix(std::string_view prefix, const std::string& name)
{
    // For "hBuff" the prefix "{}_Effect_" becomes "hBuff_Effect_"; a prefix without "{}", such as
    // "smk_", is returned as it is. Only the first "{}" is replaced.
    std::string text(prefix);
    if (auto at = text.find("{}"); at != std::string::npos)
        text.replace(at, 2, name);
    return text;
}

} // namespace

Effect* Effect::create(const std::string& name, CharacterBase* owner) { return engine::create<Effect>(name, owner); }

CharacterBase* Effect::getOwner() const { return owner_.get(); }

// A null owner is accepted: the effect is then left unplaced. An unknown name makes init fail.
bool Effect::init(const std::string& name, CharacterBase* owner)
{
    if (!engine::Sprite::init())
        return false;
    owner_ = owner;
    // No row of kEffects has empty names, so there is no default effect. A name listed in two rows
    // would get the first.
    const EffectRow* row = findRow(kEffects, name);
    if (!row) {
        engine::log("Create effect failed by name %s", name.c_str());
        return false;
    }

    // The picture and its action first: the builders give the sprite its first frame, which resets its anchor.
    engine::Action* action = nullptr;
    switch (row->frames) {
    case EffectFrames::Sequence:
        // "hp_restore" and "speedUp" leave the action null here, because their frames must run in
        // one sequence with the clean-up; building an action here as well would play the animation
        // twice.
        if (row->end == EffectEnd::RemoveThenOwnerClean)
            break; // built with its end below
        action = createEffectAnimation(expandPrefix(row->prefix, name), row->count, row->fps, row->loop);
        break;
    case EffectFrames::Word:
        action = createFontAnimation(name, kWordSeconds);
        break;
    case EffectFrames::Still:
        // If the frame is missing the sprite stays without a picture, but its placement and timed
        // end still go ahead.
        if (engine::SpriteFrame* frame = ::getSpriteFrame(name))
            setSpriteFrame(frame);
        break;
    case EffectFrames::Flames:
        // The effect itself gets no picture or action; its three child sprites carry the
        // animation. Their anchor is bottom centre, so each spot is where the foot of a flame
        // stands. Without the first frame an empty sprite is used, which keeps the loop free of
        // null pointers.
        for (engine::Vec2 spot : kFlameSpots) {
            engine::SpriteFrame* first = ::getSpriteFrame(kFlameFirst);
            engine::Sprite* flame =
                first ? engine::Sprite::createWithSpriteFrame(first) : engine::create<engine::Sprite>();
            flame->setAnchorPoint({0.5f, 0});
            flame->setPosition(spot);
            flame->runAction(createEffectAnimation(kFlamePrefix, kFlameFrames, row->fps, true));
            addChild(flame);
        }
        break;
    }

    if (row->anchor != EffectAnchor::Unset)
        setAnchorPoint(anchorOf(row->anchor));
    if (row->scale != 1)
        setScale(row->scale);
    if (row->randomTilt)
        setRotation(static_cast<float>(engine::rand() % kTiltSpan + kTiltLeast));
    // A placed effect takes its coordinates from the owner's position, so it belongs in the same
    // parent space as the owner. The other rows leave the position to the code that creates them,
    // as CharacterBase::setRestore does when it adds "hp_restore" as a child of the character.
    if (row->placed && owner) {
        engine::Vec2 at = owner->getPosition();
        float x = at.x + row->dx;
        // This replaces the x worked out above, so a dx in such a row has no effect. An owner at x
        // 100 facing left puts the effect at 68, facing right at 132.
        if (row->inFront)
            x = owner->charFlip ? at.x - kInFront : at.x + kInFront;
        // The heights are factors, not points. For "stun", an owner at y 80 with a height of 60
        // gives 80 - 2 + 60 = 138. The effect's own height comes from its picture, which is why
        // the frame has to be set before this.
        float y = at.y + row->dy + row->ownerHeights * owner->getContentSize().height +
                  row->ownHeights * getContentSize().height;
        // The shift goes only right and up: 0 to 3 points in x and 0 to 15 in y.
        if (row->jitter) {
            // The y term is drawn first.
            float up = static_cast<float>(engine::rand() % kJitterY);
            x += static_cast<float>(engine::rand() % kJitterX);
            y += up;
        }
        setPosition(x, y);
    }

    // The end.
    auto remove = [this] { return CallFunc::create([this] { removeEffect(); }); };
    // The three kinds that break at once get no further action here. The Owner rows all loop, so
    // such an effect stays until other code removes it.
    switch (row->end) {
    case EffectEnd::Remove:
    case EffectEnd::Word:
    case EffectEnd::Owner:
        break;
    case EffectEnd::RemoveThenOwnerClean: {
        // The animation once, then removeEffect and the owner's clean-up in the same step.
        engine::Weak<CharacterBase> ownerLink = owner;
        // The owner is held weakly because it may be destroyed while the frames are still playing;
        // a plain pointer would then dangle when the call-back runs.
        runAction(createSequence(playFramesOnce(expandPrefix(row->prefix, name), row->count, row->fps),
                                 CallFunc::create([this, ownerLink] {
                                     // removeEffect may drop the last reference to the effect, and
                                     // with it the action that holds this call-back. The extra
                                     // reference keeps both alive until the owner has been dealt
                                     // with.
                                     engine::Ptr<Effect> keep(this);
                                     removeEffect();
                                     if (CharacterBase* holder = ownerLink.get())
                                         holder->disableEffect();
                                 })));
        break;
    }
    case EffectEnd::AfterDelay:
        // The delay runs beside the animation, not after it, so it can end a looping one: the 4
        // frames of "DarkFlame" at 10 a second take 0.4 s and go round seven times in 2.8 s.
        runAction(createSequence(engine::create<engine::DelayTime>(row->seconds), remove()));
        break;
    case EffectEnd::Pulse: {
        auto* grow = engine::create<engine::ScaleBy>(kPulseSeconds, kPulseFactor);
        runAction(createSequence(grow, grow->reverse(), remove()));
        break;
    }
    case EffectEnd::SpinAndGrow:
        // The steps follow one another: half a turn in 0.3 s, growth to 1.6 times the size in 0.2
        // s, then removal after 0.5 s in all.
        runAction(createSequence(engine::create<engine::RotateBy>(kSpinSeconds, kSpinDegrees),
                                 engine::create<engine::ScaleBy>(kGrowSeconds, kGrowFactor), remove()));
        break;
    }
    // The action is null for still pictures, for the flames and for the effects whose animation
    // was already started with their end.
    if (action)
        runAction(action);

    // Rows without a sound skip the settings lookup. The sound plays once, at creation, and only
    // while the voice setting is on.
    if (!row->sound.empty() && engine::UserDefaults::shared().getBoolForKey(kVoiceKey))
        engine::AudioEngine::shared().playEffect(std::string(row->sound));
    return true;
}
