#pragma once

#include "core/Ptr.h"
#include "scene/Sprite.h"

#include <vector>

namespace engine {

// Shows part of a sprite's picture by a percentage: a radial sweep from twelve o'clock (clockwise, or
// counter-clockwise reversed), the usual cool-down cover, or a bar growing from a midpoint along the change rate.
class ProgressTimer : public Node
{
public:
    enum class Type
    {
        Radial,
        Bar,
    };

    static ProgressTimer* create(Sprite* sprite);

    bool init() override { return init(nullptr); }
    bool init(Sprite* sprite);

    Sprite* getSprite() const { return sprite_.get(); }
    void setSprite(Sprite* sprite);
    Type getType() const { return type_; }
    void setType(Type type) { type_ = type; }
    // 0 to 100, clamped.
    float getPercentage() const { return percentage_; }
    void setPercentage(float percentage);
    bool isReverseDirection() const { return reverse_; }
    void setReverseDirection(bool reverse) { reverse_ = reverse; }
    void setReverseProgress(bool reverse) { reverse_ = reverse; }
    // Radial: the centre of the sweep; bar: where the bar grows from. 0 to 1 across the picture.
    Vec2 getMidpoint() const { return midpoint_; }
    void setMidpoint(Vec2 midpoint) { midpoint_ = midpoint; }
    // Bar: how much each axis grows with the percentage, 0 or 1 for each (1, 0: a bar growing sideways).
    Vec2 getBarChangeRate() const { return barChangeRate_; }
    void setBarChangeRate(Vec2 rate) { barChangeRate_ = rate; }

    void setColor(Color3B color) override;
    void setOpacity(std::uint8_t opacity) override;

    // The shown part as triangles, in unit coordinates of the picture (0 to 1, y up), three points each.
    std::vector<Vec2> shownTriangles() const;

    void draw(Renderer& renderer, const Affine& transform) override;

private:
    std::vector<Vec2> radialTriangles() const;
    std::vector<Vec2> barTriangles() const;

    Ptr<Sprite> sprite_;
    Type type_ = Type::Radial;
    float percentage_ = 0;
    bool reverse_ = false;
    Vec2 midpoint_{0.5f, 0.5f};
    Vec2 barChangeRate_{1, 1};
};

} // namespace engine
