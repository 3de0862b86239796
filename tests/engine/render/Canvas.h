#pragma once

// Shared by the drawing tests: one offscreen GL window for the whole program, drawing a node into it and reading
// the pixels back, and small pictures made in memory.

#include "core/Log.h"
#include "core/ReleasePool.h"
#include "render/GlRenderer.h"
#include "render/GlSurface.h"
#include "render/Texture.h"
#include "scene/Animation.h"
#include "scene/Director.h"
#include "scene/Node.h"
#include "scene/SpriteFrameCache.h"

#include <GLES2/gl2.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

namespace engine::test {

// The window is as many pixels as the world has points, so a point is a pixel unless a test says otherwise.
constexpr int kCanvasWidth = 160;
constexpr int kCanvasHeight = 120;

constexpr Color4B kRedPixel{255, 0, 0, 255};
constexpr Color4B kGreenPixel{0, 255, 0, 255};
constexpr Color4B kBluePixel{0, 0, 255, 255};
constexpr Color4B kWhitePixel{255, 255, 255, 255};
constexpr Color4B kYellowPixel{255, 255, 0, 255};
constexpr Color4B kBlackPixel{0, 0, 0, 255};
constexpr Color4B kClearPixel{0, 0, 0, 0};

struct Canvas
{
    std::unique_ptr<GlSurface> surface;
    std::unique_ptr<GlRenderer> renderer;

    // Kept open for the whole program and never closed (a union does not destroy its member): unloading the GL
    // driver at exit would make its own allocations look lost to the leak checker.
    static Canvas& shared()
    {
        union Forever {
            Canvas canvas;
            Forever() : canvas(open()) {}
            ~Forever() {}
        };
        static Forever forever;
        return forever.canvas;
    }

    static Canvas open()
    {
        Canvas made;
        GlSurface::Options options;
        options.width = kCanvasWidth;
        options.height = kCanvasHeight;
        options.hidden = true;
        options.highDpi = false;
        options.vsync = false;
        made.surface = GlSurface::open(options);
        if (made.surface) {
            made.renderer = std::make_unique<GlRenderer>();
            made.renderer->setDesignSize({kCanvasWidth, kCanvasHeight});
            made.renderer->fitViewport(made.surface->drawableWidth(), made.surface->drawableHeight());
        }
        return made;
    }

    // Draws the node as the running scene would be, over black, and reads the window back.
    Snapshot draw(Node* root, Color4F clear = {0, 0, 0, 1})
    {
        renderer->beginFrame(clear);
        root->visit(*renderer, Affine{});
        renderer->endFrame();
        return surface->readPixels();
    }
};

// The pixel under a point of the world (y up).
inline Color4B pixelAt(const Snapshot& shot, float x, float y) { return shot.at(int(x), shot.height - 1 - int(y)); }

inline testing::AssertionResult near(Color4B got, Color4B want, int tolerance = 3)
{
    auto close = [tolerance](int a, int b) { return std::abs(a - b) <= tolerance; };
    if (close(got.r, want.r) && close(got.g, want.g) && close(got.b, want.b) && close(got.a, want.a))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "got (" << int(got.r) << ", " << int(got.g) << ", " << int(got.b) << ", "
                                       << int(got.a) << "), want (" << int(want.r) << ", " << int(want.g) << ", "
                                       << int(want.b) << ", " << int(want.a) << ")";
}

// Straight-alpha pictures made in memory.
inline PixelImage solidImage(int width, int height, Color4B color)
{
    PixelImage image{width, height, {}};
    for (int i = 0; i < width * height; ++i)
        image.rgba.insert(image.rgba.end(), {color.r, color.g, color.b, color.a});
    return image;
}

inline void setPixel(PixelImage& image, int x, int y, Color4B color)
{
    std::size_t i = (std::size_t(y) * image.width + x) * 4;
    image.rgba[i] = color.r, image.rgba[i + 1] = color.g, image.rgba[i + 2] = color.b, image.rgba[i + 3] = color.a;
}

inline Color4B getPixel(const PixelImage& image, int x, int y)
{
    std::size_t i = (std::size_t(y) * image.width + x) * 4;
    return {image.rgba[i], image.rgba[i + 1], image.rgba[i + 2], image.rgba[i + 3]};
}

// Four colours, one a quarter, as seen: top-left, top-right, bottom-left, bottom-right.
inline PixelImage quartersImage(int width, int height, Color4B tl, Color4B tr, Color4B bl, Color4B br)
{
    PixelImage image = solidImage(width, height, tl);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            bool right = x >= width / 2, bottom = y >= height / 2;
            setPixel(image, x, y, bottom ? (right ? br : bl) : (right ? tr : tl));
        }
    return image;
}

// An opaque white disc on transparency.
inline PixelImage discImage(int size)
{
    PixelImage image = solidImage(size, size, kClearPixel);
    float r = size / 2.0f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            float dx = x + 0.5f - r, dy = y + 0.5f - r;
            if (dx * dx + dy * dy <= r * r)
                setPixel(image, x, y, kWhitePixel);
        }
    return image;
}

inline Texture* makeTexture(const PixelImage& image, TexturePlacement placement = TexturePlacement::Alone)
{
    return create<Texture>(image, placement, false);
}

// Each test starts from empty caches and leaves none of its objects behind.
class DrawingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        canvas = &Canvas::shared();
        ASSERT_TRUE(canvas->surface) << "no offscreen GL window";
        Director::shared().setRenderer(canvas->renderer.get());
        setProblemSink([this](Problem kind, const std::string& text) {
            if (kind == Problem::MissingAsset)
                faults.push_back(text);
        });
    }

    void TearDown() override
    {
        EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
        setProblemSink(nullptr);
        Director::shared().reset();
        AnimationCache::shared().removeAllAnimations();
        SpriteFrameCache::shared().removeSpriteFrames();
        TextureCache::shared().removeAllTextures();
        ReleasePool::shared().drain();
        Director::shared().setRenderer(nullptr);
    }

    Canvas* canvas = nullptr;
    std::vector<std::string> faults;
};

// A fresh folder for files a test writes.
inline std::filesystem::path scratchFolder(const std::string& name)
{
    auto folder = std::filesystem::temp_directory_path() / ("tazmel-render-" + std::to_string(::getpid()) + "-" + name);
    std::filesystem::create_directories(folder);
    return folder;
}

} // namespace engine::test
