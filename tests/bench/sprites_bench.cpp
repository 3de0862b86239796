// The sprite bench: a battle-like frame of one full-window picture and 150 unit sprites of 96 x 128 pixels taken
// in turn from 12 sheets, sorted by depth. The same frame is drawn through the scene graph and through one bare GL
// draw call from one texture, frames of the two taking turns, and the medians are compared.

#include "BareFrame.h"
#include "BenchOptions.h"

#include "core/Object.h"
#include "core/ReleasePool.h"
#include "render/GlRenderer.h"
#include "render/GlSurface.h"
#include "render/Texture.h"
#include "scene/Sprite.h"
#include "scene/SpriteFrame.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <random>
#include <vector>

using namespace engine;

namespace {

constexpr int kWindowWidth = 1140, kWindowHeight = 640; // pixels
constexpr float kPixelsPerPoint = 2;
// 570 x 320 points, with the origin at the bottom left in both ways of drawing.
constexpr Size kDesign{kWindowWidth / kPixelsPerPoint, kWindowHeight / kPixelsPerPoint};
constexpr int kSheets = 12;
constexpr int kSprites = 150;
constexpr int kFrameWidth = 96, kFrameHeight = 128; // pixels
// A sheet is a grid of cells, each a frame with a clear margin.
constexpr int kColumns = 5, kRows = 4;
// The cell leaves 2 clear pixels left and right of a frame and 1 above and below, so linear
// filtering at a frame's edge does not pick up its neighbour.
constexpr int kCellWidth = 100, kCellHeight = 130;
constexpr int kSheetWidth = kColumns * kCellWidth, kSheetHeight = kRows * kCellHeight;
constexpr int kWarmUpFrames = 10;
// Fixed, so that each call of makeUnits in a run gives the same units.
constexpr unsigned kSeed = 20261229;

// A unit-like blob: an opaque ellipse with a soft rim in the sheet's hue, shaded by frame.
PixelImage makeSheet(int sheet)
{
    // The vector starts as zeros, and the loops below write only inside the frames, so the margins
    // stay fully transparent.
    PixelImage image{kSheetWidth, kSheetHeight, std::vector<std::uint8_t>(std::size_t(kSheetWidth) * kSheetHeight * 4)};
    for (int cell = 0; cell < kColumns * kRows; ++cell) {
        // Cell 7 is column 2 of row 1, so its frame starts at 202, 131 within the sheet.
        int left = (cell % kColumns) * kCellWidth + (kCellWidth - kFrameWidth) / 2;
        int top = (cell / kColumns) * kCellHeight + (kCellHeight - kFrameHeight) / 2;
        for (int y = 0; y < kFrameHeight; ++y)
            for (int x = 0; x < kFrameWidth; ++x) {
                // Pixel centres are mapped to -1..1 on both axes, which makes the ellipse touching
                // the frame's sides a unit circle.
                float dx = (x + 0.5f) / kFrameWidth * 2 - 1, dy = (y + 0.5f) / kFrameHeight * 2 - 1;
                // Alpha falls from full to nothing over the outer twelfth of the radius: at
                // distance 0.96 edge is 0.48 and alpha 122. Corners lie beyond 1 and clamp to 0.
                float edge = std::clamp((1 - std::sqrt(dx * dx + dy * dy)) * 12, 0.f, 1.f);
                std::size_t i = (std::size_t(top + y) * kSheetWidth + left + x) * 4;
                // The colours stay within a byte: sheet 11 gives 227 here and cell 19 gives 84
                // below. They are not multiplied by alpha; that is left to the caller.
                image.rgba[i] = std::uint8_t(40 + sheet * 17);
                image.rgba[i + 1] = std::uint8_t(255 - cell * 9);
                image.rgba[i + 2] = std::uint8_t((x * 255) / kFrameWidth);
                image.rgba[i + 3] = std::uint8_t(edge * 255);
            }
    }
    return image;
}

// Alpha is 255 throughout, so premultiplying would change nothing and the callers leave it out.
PixelImage makeBackground()
{
    PixelImage image{kWindowWidth, kWindowHeight,
                     std::vector<std::uint8_t>(std::size_t(kWindowWidth) * kWindowHeight * 4)};
    for (int y = 0; y < kWindowHeight; ++y)
        for (int x = 0; x < kWindowWidth; ++x) {
            std::size_t i = (std::size_t(y) * kWindowWidth + x) * 4;
            image.rgba[i] = std::uint8_t(x * 255 / kWindowWidth);
            image.rgba[i + 1] = std::uint8_t(y * 255 / kWindowHeight);
            image.rgba[i + 2] = 96;
            image.rgba[i + 3] = 255;
        }
    return image;
}

// Where each unit stands and which frame it shows; the same for both ways of drawing.
struct Unit
{
    // The middle of the sprite, with y growing upwards.
    Vec2 home; // points
    int sheet;
    int cell;
};

std::vector<Unit> makeUnits()
{
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<float> across(0, kDesign.width), up(0, kDesign.height);
    std::vector<Unit> units;
    // Each run of 12 units goes once through the sheets on one cell number, so 150 units use cells
    // 0 to 12: unit 149 gets sheet 5, cell 12.
    for (int i = 0; i < kSprites; ++i)
        units.push_back({{across(random), up(random)}, i % kSheets, (i / kSheets) % (kColumns * kRows)});
    // Sorted by depth as a battle does: higher up the lane is further back.
    std::stable_sort(units.begin(), units.end(), [](const Unit& a, const Unit& b) { return a.home.y > b.home.y; });
    // From here on the index is the paint order, and it also sets the phase of a unit's sway.
    // After sorting, neighbours in the list mostly come from different sheets.
    return units;
}

// A small sway a frame, so that every frame really moves every unit.
Vec2 placeAt(const Unit& unit, int frame, int index)
{
    // Depends on nothing but its arguments, so both ways of drawing put a unit in the same place
    // as long as they pass the same frame and index. The sway reaches 4 points to either side.
    return unit.home + Vec2(std::sin(frame * 0.05f + index) * 4, 0);
}

// Takes a copy, so the caller's order is kept. An even count gives the upper of the two middle
// values: 1, 2, 3, 4 gives 3.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

double millisecondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// ---- The bare way: one texture holding the sheets and the picture, one vertex list, one draw call.

constexpr const char* kBareVertex = R"(
attribute vec2 a_position;
attribute vec2 a_texCoord;
varying mediump vec2 v_texCoord;
void main() { gl_Position = vec4(a_position, 0.0, 1.0); v_texCoord = a_texCoord; }
)";
// The texel goes out unchanged, so the texture must already be multiplied by alpha to suit the
// GL_ONE blending in draw. The varying names its precision because GLES2 fragment shaders have no
// default one for floats.
constexpr const char* kBareFragment = R"(
varying mediump vec2 v_texCoord;
uniform sampler2D u_texture;
void main() { gl_FragColor = texture2D(u_texture, v_texCoord); }
)";

struct BareVertex
{
    float x, y, u, v;
};

// Owns one GL texture and one program. The constructor, draw and the destructor all need the same
// GL context to be current, so an object must go before its context does.
class Bare
{
public:
    Bare(const std::vector<PixelImage>& sheets, const PixelImage& background)
    {
        // Sheets in a grid of four across, the picture under them.
        atlasWidth_ = 4 * kSheetWidth;
        // Three rows of sheets with the picture below: 2000 x 2200 pixels in all.
        atlasHeight_ = 3 * kSheetHeight + kWindowHeight;
        glGenTextures(1, &texture_);
        glBindTexture(GL_TEXTURE_2D, texture_);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, atlasWidth_, atlasHeight_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        // Neither side is a power of two, and GLES2 samples such a texture only with clamped edges
        // and a filter without mipmaps. The default minifying filter needs mipmaps, which are not
        // made here.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        // Sheet 6 lands in column 2 of row 1, at 1000, 520. draw repeats this arithmetic to find
        // its frames, so the two must change together.
        for (int s = 0; s < kSheets; ++s)
            glTexSubImage2D(GL_TEXTURE_2D, 0, (s % 4) * kSheetWidth, (s / 4) * kSheetHeight, kSheetWidth, kSheetHeight,
                            GL_RGBA, GL_UNSIGNED_BYTE, sheets[std::size_t(s)].rgba.data());
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 3 * kSheetHeight, kWindowWidth, kWindowHeight, GL_RGBA, GL_UNSIGNED_BYTE,
                        background.rgba.data());
        program_ = glCreateProgram();
        for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, kBareVertex}, {GL_FRAGMENT_SHADER, kBareFragment}}) {
            GLuint shader = glCreateShader(kind);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program_, shader);
            // A shader still attached is only marked for deletion and goes with the program, so
            // program_ is all the destructor has to delete.
            glDeleteShader(shader);
        }
        // Locations bound by name take effect at the next link, so this has to come before
        // glLinkProgram. draw relies on 0 and 1.
        glBindAttribLocation(program_, 0, "a_position");
        glBindAttribLocation(program_, 1, "a_texCoord");
        glLinkProgram(program_);
    }

    ~Bare()
    {
        glDeleteTextures(1, &texture_);
        glDeleteProgram(program_);
    }

    void draw(const std::vector<Unit>& units, int frame)
    {
        // Clearing keeps the capacity, so later frames fill the same memory: 151 rectangles of 6
        // vertices, 906 in all.
        vertices_.clear();
        // The picture goes in first because the triangles are painted in list order.
        rectangle({0, 0}, kDesign, 0, 3 * kSheetHeight, kWindowWidth, kWindowHeight);
        Size unitSize{kFrameWidth / kPixelsPerPoint, kFrameHeight / kPixelsPerPoint};
        for (std::size_t i = 0; i < units.size(); ++i) {
            const Unit& unit = units[i];
            Vec2 at = placeAt(unit, frame, int(i)) - Vec2(unitSize.width / 2, unitSize.height / 2);
            // The frame's corner in the atlas is sheet plus cell plus margin: sheet 6, cell 7
            // gives 1000 + 200 + 2 = 1202 across and 520 + 130 + 1 = 651 down.
            int x =
                (unit.sheet % 4) * kSheetWidth + (unit.cell % kColumns) * kCellWidth + (kCellWidth - kFrameWidth) / 2;
            int y = (unit.sheet / 4) * kSheetHeight + (unit.cell / kColumns) * kCellHeight +
                    (kCellHeight - kFrameHeight) / 2;
            rectangle(at, unitSize, x, y, kFrameWidth, kFrameHeight);
        }
        // The engine's renderer draws in the same context between two of these frames, so the
        // state this draw relies on is set again every time.
        glViewport(0, 0, kWindowWidth, kWindowHeight);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glUseProgram(program_);
        glActiveTexture(GL_TEXTURE0);
        glBindTexture(GL_TEXTURE_2D, texture_);
        // With no buffer bound, the attribute pointers below are addresses in vertices_. With one
        // bound, GL would take them as offsets into it.
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glEnableVertexAttribArray(0);
        glEnableVertexAttribArray(1);
        glDisableVertexAttribArray(2);
        // GL reads the vertices at glDrawArrays, so vertices_ must not change in between. It is
        // never empty, as the picture is always in it.
        glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(BareVertex), &vertices_[0].x);
        glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(BareVertex), &vertices_[0].u);
        glDrawArrays(GL_TRIANGLES, 0, GLsizei(vertices_.size()));
    }

private:
    // A rectangle of the world in points, textured from a rectangle of the atlas in pixels (top row first).
    void rectangle(Vec2 at, Size size, int x, int y, int width, int height)
    {
        // Maps points to clip space: 0 goes to -1, 285 to 0 and 570 to 1 across. Both have y
        // upwards, so nothing is flipped here.
        auto ndc = [](Vec2 p) { return Vec2(p.x / kDesign.width * 2 - 1, p.y / kDesign.height * 2 - 1); };
        Vec2 lo = ndc(at), hi = ndc(at + Vec2(size.width, size.height));
        float u0 = float(x) / atlasWidth_, u1 = float(x + width) / atlasWidth_;
        float v0 = float(y) / atlasHeight_, v1 = float(y + height) / atlasHeight_;
        // The atlas holds the top row first, so the upper corners take the smaller v0 and the
        // lower ones v1. Swapping them would turn every picture upside down.
        BareVertex bl{lo.x, lo.y, u0, v1}, br{hi.x, lo.y, u1, v1}, tl{lo.x, hi.y, u0, v0}, tr{hi.x, hi.y, u1, v0};
        vertices_.insert(vertices_.end(), {bl, br, tl, tl, br, tr});
    }

    GLuint texture_ = 0;
    GLuint program_ = 0;
    int atlasWidth_ = 0, atlasHeight_ = 0;
    std::vector<BareVertex> vertices_;
};

} // namespace

// The picture and the units are ready before the constructor's body runs; bare stays null until
// that body has filled the sheets.
struct BareFrame::Impl
{
    std::vector<PixelImage> sheets;
    PixelImage background = makeBackground();
    std::vector<Unit> units = makeUnits();
    std::unique_ptr<Bare> bare;
};

// Needs a current GL context, since making the Bare uploads textures and builds a program.
BareFrame::BareFrame() : impl_(std::make_unique<Impl>())
{
    for (int s = 0; s < kSheets; ++s) {
        impl_->sheets.push_back(makeSheet(s));
        impl_->sheets.back().premultiply();
    }
    impl_->bare = std::make_unique<Bare>(impl_->sheets, impl_->background);
}

// Defined here, where Impl is complete, because unique_ptr needs the full type to delete it.
BareFrame::~BareFrame() = default;

double BareFrame::draw(int frame)
{
    const auto start = std::chrono::steady_clock::now();
    impl_->bare->draw(impl_->units, frame);
    // Waits until GL has finished the drawing; without it the time would cover little more than
    // handing over the commands.
    glFinish();
    return millisecondsSince(start);
}

// Returns 1 if no window opens or GL has reported an error, otherwise 0. Slow drawing does not
// fail the bench.
int runSpritesBench(const BenchOptions& options)
{
    const int frames = options.frames;
    GlSurface::Options window;
    window.title = "tazmel-bench";
    window.width = kWindowWidth;
    window.height = kWindowHeight;
    window.resizable = false;
    window.highDpi = false;
    window.hidden = true;
    window.vsync = false;
    auto surface = GlSurface::open(window);
    if (!surface)
        return 1;
    int status = 0;
    {
        // This inner block ends before surface does, so the renderer, the textures and the Bare
        // are destroyed while the context still exists.
        GlRenderer renderer;
        renderer.setDesignSize(kDesign);
        renderer.fitViewport(surface->drawableWidth(), surface->drawableHeight());
        Texture::setDefaultContentScale(kPixelsPerPoint);

        std::vector<PixelImage> sheetImages;
        std::vector<Ptr<Texture>> sheets;
        for (int s = 0; s < kSheets; ++s) {
            sheetImages.push_back(makeSheet(s));
            sheets.push_back(create<Texture>(sheetImages.back(), TexturePlacement::Shared, false));
        }
        // Done only after the textures were created from the unmultiplied pixels. From here on the
        // images serve the Bare, which blends with colours already multiplied by alpha.
        for (PixelImage& image : sheetImages)
            image.premultiply();
        PixelImage backgroundImage = makeBackground();

        std::vector<Unit> units = makeUnits();
        Ptr<Node> root = create<Node>();
        Sprite* background = Sprite::createWithTexture(create<Texture>(backgroundImage));
        background->setAnchorPoint({0, 0});
        root->addChild(background, -1);
        std::vector<Sprite*> sprites;
        for (std::size_t i = 0; i < units.size(); ++i) {
            const Unit& unit = units[i];
            // The corner is in pixels and is halved to points for the SpriteFrame: cell 7 at 202,
            // 131 becomes 101, 65.5, with a size of 48 x 64.
            Vec2 corner{float((unit.cell % kColumns) * kCellWidth + (kCellWidth - kFrameWidth) / 2),
                        float((unit.cell / kColumns) * kCellHeight + (kCellHeight - kFrameHeight) / 2)};
            auto* frame = create<SpriteFrame>(
                sheets[std::size_t(unit.sheet)].get(),
                Rect(corner / kPixelsPerPoint, Size(kFrameWidth, kFrameHeight) * (1 / kPixelsPerPoint)));
            Sprite* sprite = Sprite::createWithSpriteFrame(frame);
            // A unit is a node of its own holding its sprite, as in a battle.
            Node* holder = create<Node>();
            holder->addChild(sprite);
            // The index as depth order repeats the paint order of the bare list; the picture at -1
            // stays under unit 0.
            root->addChild(holder, int(i));
            sprites.push_back(sprite);
        }
        Bare bare(sheetImages, backgroundImage);
        ReleasePool::shared().drain();

        std::vector<double> engineTimes, bareTimes;
        unsigned drawCalls = 0;
        for (int frame = 0; frame < kWarmUpFrames + frames; ++frame) {
            // Moving the nodes counts towards the engine's time, as the bare draw also works out
            // its places while timed.
            auto start = std::chrono::steady_clock::now();
            for (std::size_t i = 0; i < sprites.size(); ++i)
                sprites[i]->getParent()->setPosition(placeAt(units[i], frame, int(i)));
            renderer.beginFrame({0, 0, 0, 1});
            root->visit(renderer, Affine{});
            renderer.endFrame();
            // Also keeps unfinished engine work from being counted in the bare time that starts
            // next.
            glFinish();
            double engineMs = millisecondsSince(start);
            drawCalls = renderer.lastFrameStats().drawCalls;

            start = std::chrono::steady_clock::now();
            bare.draw(units, frame);
            glFinish();
            double bareMs = millisecondsSince(start);
            // The first 10 frames are drawn both ways but not recorded, so one-off costs of
            // starting stay out of the medians.
            if (frame >= kWarmUpFrames) {
                engineTimes.push_back(engineMs);
                bareTimes.push_back(bareMs);
            }
        }
        double engineMs = median(engineTimes), bareMs = median(bareTimes);
        std::printf("{\"bench\":\"sprites\",\"engine_ms\":%.3f,\"bare_ms\":%.3f,\"ratio\":%.3f,\"draw_calls\":%u,"
                    "\"frames\":%d,\"sprites\":%d,\"sheets\":%d,\"pages\":%zu}\n",
                    engineMs, bareMs, bareMs > 0 ? engineMs / bareMs : 0, drawCalls, frames, kSprites, kSheets,
                    TextureCache::sharedPageCount());
        // The scene and the sheets are let go before the error check, so an error raised while
        // freeing them counts too. GL keeps an error flagged until it is read, which lets one
        // check stand for many calls.
        root = nullptr;
        sheets.clear();
        ReleasePool::shared().drain();
        status = glGetError() == GL_NO_ERROR ? 0 : 1;
    }
    return status;
}
