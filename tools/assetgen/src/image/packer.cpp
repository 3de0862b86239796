#include "image/packer.h"

#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace assetgen {

namespace {

// Tries one texture size; fills out and returns true when everything fits.
bool tryPack(const std::vector<PackItem>& items, const std::vector<size_t>& order, const std::vector<bool>& turn, int w,
             int h, int pad, std::vector<Placement>& out)
{
    stbrp_context ctx;
    std::vector<stbrp_node> nodes(static_cast<size_t>(w));
    stbrp_init_target(&ctx, w, h, nodes.data(), w);
    std::vector<stbrp_rect> rects(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const PackItem& it = items[order[i]];
        const bool r = turn[order[i]];
        rects[i].id = static_cast<int>(order[i]);
        rects[i].w = (r ? it.h : it.w) + pad;
        rects[i].h = (r ? it.w : it.h) + pad;
    }
    if (!stbrp_pack_rects(&ctx, rects.data(), static_cast<int>(rects.size())))
        return false;
    out.assign(items.size(), {});
    for (const auto& r : rects)
        out[static_cast<size_t>(r.id)] = {r.x, r.y, turn[static_cast<size_t>(r.id)]};
    return true;
}

} // namespace

PackResult pack(const std::vector<PackItem>& items, const PackOptions& o)
{
    PackResult best;
    if (items.empty()) {
        best.width = best.height = 2;
        return best;
    }
    std::vector<size_t> order(items.size());
    std::iota(order.begin(), order.end(), 0);
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const auto ka = std::max(items[a].w, items[a].h), kb = std::max(items[b].w, items[b].h);
        if (ka != kb)
            return ka > kb;
        if (items[a].h != items[b].h)
            return items[a].h > items[b].h;
        return items[a].name < items[b].name;
    });

    long area = 0;
    for (const auto& it : items)
        area += long(it.w + o.padding) * (it.h + o.padding);

    // Candidate sizes: powers of two, smallest area first, squarer first.
    std::vector<std::pair<int, int>> sizes;
    for (int w = 16; w <= o.maxSize; w *= 2)
        for (int h = 16; h <= o.maxSize; h *= 2)
            if (long(w) * h >= area && w >= h / 4 && h >= w / 4)
                sizes.push_back({w, h});
    std::sort(sizes.begin(), sizes.end(), [](auto a, auto b) {
        const long aa = long(a.first) * a.second, bb = long(b.first) * b.second;
        if (aa != bb)
            return aa < bb;
        // Of equal areas the squarer first, then the wider.
        const int ra = std::max(a.first, a.second) / std::min(a.first, a.second);
        const int rb = std::max(b.first, b.second) / std::min(b.first, b.second);
        if (ra != rb)
            return ra < rb;
        return a.first > b.first;
    });

    std::vector<bool> upright(items.size(), false), turned(items.size(), false);
    for (size_t i = 0; i < items.size(); ++i)
        turned[i] = o.allowRotation && items[i].h > items[i].w;
    for (auto [w, h] : sizes) {
        for (const auto* turn : {&upright, &turned}) {
            if (turn == &turned && !o.allowRotation)
                continue;
            std::vector<Placement> at;
            if (tryPack(items, order, *turn, w - o.padding, h - o.padding, o.padding, at)) {
                // The lowest height of that width that still takes every frame: the texture is as large as its
                // frames need, not the whole power of two.
                int low = int(std::max<long>(o.padding + 1, (area + w - 1) / w)), high = h;
                while (low < high) {
                    const int mid = low + (high - low) / 2;
                    std::vector<Placement> tighter;
                    if (tryPack(items, order, *turn, w - o.padding, mid - o.padding, o.padding, tighter))
                        high = mid, at = std::move(tighter);
                    else
                        low = mid + 1;
                }
                // Leave the padding as a margin on the left and top too, and cut the texture after the last frame
                // and its margin on the right and at the bottom.
                int right = 0, bottom = 0;
                for (size_t i = 0; i < at.size(); ++i) {
                    auto& p = at[i];
                    p.x += o.padding, p.y += o.padding;
                    const bool r = p.rotated;
                    right = std::max(right, p.x + (r ? items[i].h : items[i].w) + o.padding);
                    bottom = std::max(bottom, p.y + (r ? items[i].w : items[i].h) + o.padding);
                }
                best.width = std::min(w, right), best.height = std::min(h, bottom), best.at = std::move(at);
                return best;
            }
        }
    }
    throw std::runtime_error("frames do not fit in " + std::to_string(o.maxSize) + " x " + std::to_string(o.maxSize));
}

} // namespace assetgen
