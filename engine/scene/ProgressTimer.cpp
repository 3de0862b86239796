#include "scene/ProgressTimer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float kFullTurn = 2 * std::numbers::pi_v<float>;

// The corners of the picture in unit coordinates, y up.
constexpr std::array<Vec2, 4> kCorners = {Vec2{1, 1}, Vec2{1, 0}, Vec2{0, 0}, Vec2{0, 1}};

// The angle of a point seen from the centre, from twelve o'clock, growing clockwise (counter-clockwise when
// mirrored), 0 to a full turn.
float sweepAngle(Vec2 centre, Vec2 point, bool mirrored)
{
    float dx = point.x - centre.x, dy = point.y - centre.y;
    float angle = std::atan2(mirrored ? -dx : dx, dy);
    return angle < 0 ? angle + kFullTurn : angle;
}

// Where a ray from the centre at that sweep angle leaves the unit square.
Vec2 boundaryPoint(Vec2 centre, float angle, bool mirrored)
{
    Vec2 dir{std::sin(angle) * (mirrored ? -1.f : 1.f), std::cos(angle)};
    auto reach = [](float from, float d) {
        if (d > 1e-6f)
            return (1 - from) / d;
        if (d < -1e-6f)
            return -from / d;
        return INFINITY;
    };
    float t = std::min(reach(centre.x, dir.x), reach(centre.y, dir.y));
    return {std::clamp(centre.x + dir.x * t, 0.f, 1.f), std::clamp(centre.y + dir.y * t, 0.f, 1.f)};
}

Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }

} // namespace

ProgressTimer* ProgressTimer::create(Sprite* sprite) { return engine::create<ProgressTimer>(sprite); }

bool ProgressTimer::init(Sprite* sprite)
{
    setAnchorPoint({0.5f, 0.5f});
    setSprite(sprite);
    return true;
}

void ProgressTimer::setSprite(Sprite* sprite)
{
    sprite_ = sprite;
    setContentSize(sprite ? sprite->getContentSize() : Size());
}

void ProgressTimer::setPercentage(float percentage) { percentage_ = std::clamp(percentage, 0.f, 100.f); }

void ProgressTimer::setColor(Color3B color)
{
    Node::setColor(color);
    if (sprite_)
        sprite_->setColor(color);
}

void ProgressTimer::setOpacity(std::uint8_t opacity)
{
    Node::setOpacity(opacity);
    if (sprite_)
        sprite_->setOpacity(opacity);
}

std::vector<Vec2> ProgressTimer::shownTriangles() const
{
    return type_ == Type::Radial ? radialTriangles() : barTriangles();
}

// A fan around the midpoint: from twelve o'clock past every corner the sweep has reached, to where it ends.
std::vector<Vec2> ProgressTimer::radialTriangles() const
{
    if (percentage_ <= 0)
        return {};
    Vec2 centre{std::clamp(midpoint_.x, 0.f, 1.f), std::clamp(midpoint_.y, 0.f, 1.f)};
    float end = kFullTurn * percentage_ / 100;
    std::vector<std::pair<float, Vec2>> rim{{0.f, Vec2{centre.x, 1}}};
    for (Vec2 corner : kCorners)
        if (float angle = sweepAngle(centre, corner, reverse_); angle > 0 && angle < end)
            rim.emplace_back(angle, corner);
    std::sort(rim.begin(), rim.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    rim.emplace_back(end, boundaryPoint(centre, end, reverse_));
    std::vector<Vec2> triangles;
    for (std::size_t i = 0; i + 1 < rim.size(); ++i)
        triangles.insert(triangles.end(), {centre, rim[i].second, rim[i + 1].second});
    return triangles;
}

// A rectangle grown from the midpoint: along each axis whose change rate is 1 it covers the percentage.
std::vector<Vec2> ProgressTimer::barTriangles() const
{
    if (percentage_ <= 0)
        return {};
    float shown = percentage_ / 100;
    Vec2 reach{1 - barChangeRate_.x * (1 - shown), 1 - barChangeRate_.y * (1 - shown)};
    Vec2 low{midpoint_.x * (1 - reach.x), midpoint_.y * (1 - reach.y)};
    Vec2 high{low.x + reach.x, low.y + reach.y};
    if (reverse_)
        low = {1 - high.x, 1 - high.y}, high = {low.x + reach.x, low.y + reach.y};
    Vec2 lr{high.x, low.y}, ul{low.x, high.y};
    return {low, lr, ul, ul, lr, high};
}

namespace {

// The part of a polygon inside a box, one edge of the box at a time.
std::vector<Vec2> clipToBox(std::vector<Vec2> polygon, Vec2 low, Vec2 high)
{
    struct Edge
    {
        int axis;
        float bound;
        bool keepAbove;
    };
    const Edge edges[] = {{0, low.x, true}, {0, high.x, false}, {1, low.y, true}, {1, high.y, false}};
    auto coord = [](Vec2 p, int axis) { return axis == 0 ? p.x : p.y; };
    for (const Edge& edge : edges) {
        auto inside = [&](Vec2 p) {
            return edge.keepAbove ? coord(p, edge.axis) >= edge.bound : coord(p, edge.axis) <= edge.bound;
        };
        std::vector<Vec2> kept;
        for (std::size_t i = 0; i < polygon.size(); ++i) {
            Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
            if (inside(a))
                kept.push_back(a);
            if (inside(a) != inside(b)) {
                float t = (edge.bound - coord(a, edge.axis)) / (coord(b, edge.axis) - coord(a, edge.axis));
                kept.push_back(lerp(a, b, t));
            }
        }
        polygon = std::move(kept);
        if (polygon.empty())
            break;
    }
    return polygon;
}

} // namespace

// The shown part is laid over the whole content box; a trimmed picture covers only part of it, so each
// triangle is cut to the picture and takes the picture's texture coordinates there.
void ProgressTimer::draw(Renderer& renderer, const Affine& transform)
{
    if (!sprite_ || !sprite_->getTexture())
        return;
    std::vector<Vec2> unit = shownTriangles();
    if (unit.empty())
        return;
    const Quad& local = sprite_->localQuad();
    Quad world = sprite_->worldQuad(Affine{});
    Vec2 low = local.bl.position, high = local.tr.position;
    Size box = sprite_->getContentSize();
    if (high.x <= low.x || high.y <= low.y)
        return;
    auto vertexAt = [&](Vec2 p) {
        float s = (p.x - low.x) / (high.x - low.x), t = (p.y - low.y) / (high.y - low.y);
        auto mix = [&](Vec2 bl, Vec2 br, Vec2 tl, Vec2 tr) { return lerp(lerp(bl, br, s), lerp(tl, tr, s), t); };
        Vec2 uv =
            mix({local.bl.u, local.bl.v}, {local.br.u, local.br.v}, {local.tl.u, local.tl.v}, {local.tr.u, local.tr.v});
        return Vertex{transform.apply(p), world.bl.color, uv.x, uv.y};
    };
    std::vector<Vertex> vertices;
    vertices.reserve(unit.size());
    for (std::size_t i = 0; i + 2 < unit.size(); i += 3) {
        std::vector<Vec2> clipped = clipToBox({Vec2(unit[i].x * box.width, unit[i].y * box.height),
                                               Vec2(unit[i + 1].x * box.width, unit[i + 1].y * box.height),
                                               Vec2(unit[i + 2].x * box.width, unit[i + 2].y * box.height)},
                                              low, high);
        for (std::size_t k = 1; k + 1 < clipped.size(); ++k)
            vertices.insert(vertices.end(), {vertexAt(clipped[0]), vertexAt(clipped[k]), vertexAt(clipped[k + 1])});
    }
    renderer.drawTriangles(sprite_->getTexture(), vertices, sprite_->getBlendFunc());
}

} // namespace engine
