/*
 * Decodes a texture's picture file into pixels, on a small pool of threads when asked ahead,
 * otherwise on the calling thread. Each decode is a job shared by the source and the queued work,
 * so a source may be destroyed while a worker still runs its job. The worker stores a result or a
 * fault and then marks the job done; pixels() waits for that mark before it reads either. The
 * count of decoded bytes rises when a result is stored and falls when its job is destroyed.
 */
#include "render/TextureSource.h"

#include "core/FileUtils.h"
#include "core/Log.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace engine {

namespace {

std::atomic<std::size_t> gDecodedBytes{0};

// A few threads that decode pictures; the loading is blocking work, so they may take the free cores.
class Workers
{
public:
    static Workers& shared()
    {
        static Workers workers;
        return workers;
    }

    void post(std::function<void()> work)
    {
        {
            std::lock_guard lock(mutex_);
            queue_.push_back(std::move(work));
        }
        wake_.notify_one();
    }

    // Work still queued is dropped, but work under way is finished, as join() waits for run() to
    // return. The lock is let go before the joins because a worker needs it to see stop_.
    ~Workers()
    {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
            queue_.clear();
        }
        wake_.notify_all();
        for (std::thread& thread : threads_)
            thread.join();
    }

private:
    static constexpr unsigned kMostThreads = 4;

    Workers()
    {
        const unsigned cores = std::thread::hardware_concurrency();
        // One core is left free where there are several: 8 cores give 4 threads, 2 give 1. An
        // unknown count is reported as 0 and gives 1 too.
        const unsigned count = std::clamp(cores > 1 ? cores - 1 : 1u, 1u, kMostThreads);
        for (unsigned i = 0; i < count; ++i)
            threads_.emplace_back([this] { run(); });
    }

    void run()
    {
        for (;;) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
                if (stop_)
                    return;
                work = std::move(queue_.front());
                queue_.pop_front();
            }
            // Run without the lock, so that other workers can take work and post() need not wait
            // for a whole decode.
            work();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> queue_;
    std::vector<std::thread> threads_;
    bool stop_ = false;
};

} // namespace

struct TextureSource::Job
{
    std::string bytes;
    std::mutex mutex;
    std::condition_variable finished;
    bool done = false;
    bool reported = false;
    std::optional<png::Decoded> result;
    // The decoder's fault; none with no result means the picture is one for SDL_image.
    std::string fault;

    ~Job()
    {
        if (result)
            gDecodedBytes -= result->bytes();
    }

    void run()
    {
        // The file is read again: what changed on the disk since it was first looked at is told as then.
        std::string failure = png::fault(bytes);
        std::optional<png::Decoded> decoded;
        if (failure.empty())
            decoded = png::decode(bytes, failure);
        std::lock_guard lock(mutex);
        // The file's bytes go once there are pixels. Without a result they stay, since pixels()
        // may still hand them to SDL_image.
        if (decoded) {
            gDecodedBytes += decoded->bytes();
            bytes = {};
        }
        result = std::move(decoded);
        fault = std::move(failure);
        done = true;
        finished.notify_all();
    }

    void wait()
    {
        std::unique_lock lock(mutex);
        finished.wait(lock, [this] { return done; });
    }
};

TextureSource::TextureSource(std::string path, int width, int height)
    : path_(std::move(path)), width_(width), height_(height)
{}

TextureSource::~TextureSource() = default;

std::shared_ptr<TextureSource::Job> TextureSource::start(bool onWorker)
{
    auto job = std::make_shared<Job>();
    // The file is read on the calling thread in both cases; only the decoding moves to a worker. A
    // job for a missing file is done from the start and is never queued.
    if (auto bytes = FileUtils::shared().readFile(path_)) {
        job->bytes = std::move(*bytes);
    } else {
        job->fault = "image file not found";
        job->done = true;
        return job;
    }
    if (onWorker)
        Workers::shared().post([job] { job->run(); });
    else
        job->run();
    return job;
}

void TextureSource::decodeAhead()
{
    if (!job_)
        job_ = start(true);
}

bool TextureSource::isDecoded() const
{
    if (!job_)
        return false;
    std::lock_guard lock(job_->mutex);
    return job_->done;
}

const png::Decoded* TextureSource::pixels()
{
    if (!job_)
        job_ = start(false);
    Job& job = *job_;
    // From here on the worker no longer touches the job, so its fields are used below without the
    // lock. The pointer returned points into the job and is good until the job is let go.
    job.wait();
    if (!job.result && job.fault.empty()) {
        // A picture of a kind the engine's reader leaves to SDL_image.
        std::optional<PixelImage> image = png::decodeWithSdl(path_, job.bytes);
        job.bytes = {};
        if (!image) {
            job.fault = "image cannot be decoded";
            job.reported = true;
            return nullptr;
        }
        png::Decoded decoded;
        decoded.width = image->width;
        decoded.height = image->height;
        decoded.pixels = std::move(image->rgba);
        gDecodedBytes += decoded.bytes();
        job.result = std::move(decoded);
    }
    if (job.result && (job.result->width != width_ || job.result->height != height_) && job.fault.empty())
        job.fault = "image is no longer the size it had when it was loaded";
    if (!job.fault.empty()) {
        if (!job.reported)
            reportAssetFault(path_, job.fault);
        job.reported = true;
        return nullptr;
    }
    return &*job.result;
}

void TextureSource::release()
{
    // A fault stays, so that it is told once.
    if (job_ && job_->fault.empty())
        job_ = nullptr;
}

std::size_t TextureSource::decodedBytes() { return gDecodedBytes; }

} // namespace engine
