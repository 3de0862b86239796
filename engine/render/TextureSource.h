#pragma once

#include "render/PixelImagePng.h"

#include <memory>
#include <string>

namespace engine {

// The picture file that a texture's pixels come from. Its size is known at once; the pixels are decoded only when
// a page is filled with them (on a worker thread when asked ahead, so that many decode side by side) and let go
// once they are on the GPU. A page emptied to save memory is filled from its sources again.
class TextureSource
{
public:
    // The file is read again each time its pixels are wanted: nothing of it is held meanwhile.
    TextureSource(std::string path, int width, int height);
    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    const std::string& path() const { return path_; }
    int width() const { return width_; }
    int height() const { return height_; }

    // Starts decoding on a worker thread unless the pixels are decoded or on their way.
    void decodeAhead();
    // Whether they are decoded (or the decoder has given up) and wait for nobody.
    bool isDecoded() const;
    // The pixels: decoded now when nobody started, else waited for. Null after a reported fault or when the
    // file no longer has the size it had.
    const png::Decoded* pixels();
    // Lets the decoded pixels go; the file stays the source.
    void release();

    // Decodes waiting on worker threads, and pixels held by sources, for tests and the trace.
    static std::size_t decodedBytes();

private:
    struct Job;
    std::shared_ptr<Job> start(bool onWorker);

    std::string path_;
    int width_ = 0, height_ = 0;
    std::shared_ptr<Job> job_;
};

} // namespace engine
