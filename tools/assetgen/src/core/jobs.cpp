#include "core/jobs.h"

#include "core/hash.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <mutex>
#include <thread>
#include <unistd.h>

namespace assetgen {

namespace {

std::string stampOf(const RunOptions& o, const Job& job)
{
    Hasher h;
    h.add(std::uint64_t{ASSETGEN_VERSION}).add(o.toolStamp).add(job.name).add(job.key);
    for (const auto& in : job.inputs) {
        h.add(in.generic_string());
        h.add(readFile(in));
    }
    return h.hex();
}

fs::path stampPath(const RunOptions& o, const Job& job)
{
    std::string file = job.name;
    std::replace(file.begin(), file.end(), '/', '_');
    return o.outDir / ".stamps" / (file + ".stamp");
}

bool upToDate(const RunOptions& o, const Job& job, const std::string& stamp)
{
    if (o.force)
        return false;
    const fs::path p = stampPath(o, job);
    if (!fs::exists(p))
        return false;
    if (readFile(p) != stamp)
        return false;
    for (const auto& out : job.outputs)
        if (!fs::exists(o.outDir / out))
            return false;
    return true;
}

} // namespace

RunStats runJobs(std::vector<Job>& jobs, const RunOptions& options)
{
    RunStats stats;
    std::mutex mutex;
    std::atomic<size_t> next{0};
    size_t done = 0;
    const bool tty = isatty(fileno(stderr));
    const int threads = options.threads > 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());

    auto progress = [&](const Job& job) {
        if (options.quiet)
            return;
        if (tty)
            std::fprintf(stderr, "\r\033[K[%zu/%zu] %s", done, jobs.size(), job.name.c_str());
        else if (done == jobs.size() || done % 25 == 0)
            std::fprintf(stderr, "[%zu/%zu] %s\n", done, jobs.size(), job.name.c_str());
    };

    auto worker = [&] {
        for (;;) {
            const size_t i = next++;
            if (i >= jobs.size())
                return;
            Job& job = jobs[i];
            bool made = false;
            std::string error;
            try {
                const std::string stamp = stampOf(options, job);
                if (!upToDate(options, job, stamp)) {
                    job.run();
                    writeFileAtomic(stampPath(options, job), stamp);
                    made = true;
                }
            } catch (const std::exception& e) {
                error = e.what();
            }
            std::lock_guard lock(mutex);
            ++done;
            if (!error.empty())
                stats.errors.push_back(error);
            else if (made)
                ++stats.made;
            else
                ++stats.skipped;
            progress(job);
        }
    };

    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t)
        pool.emplace_back(worker);
    for (auto& t : pool)
        t.join();
    if (tty && !options.quiet)
        std::fprintf(stderr, "\n");
    std::sort(stats.errors.begin(), stats.errors.end());
    return stats;
}

} // namespace assetgen
