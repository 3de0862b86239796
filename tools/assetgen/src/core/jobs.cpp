/*
 * Runs the jobs on a pool of threads and skips those whose stamp file still matches. Each worker
 * claims an index from an atomic counter, checks the stamp, runs the job if needed and then writes
 * a new stamp; only the counting and the progress line happen under the mutex. A job that throws
 * adds its message to the stats and the other jobs carry on.
 */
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

std::string stampOf(const RunOptions& o, const Job& job, const std::vector<fs::path>& found)
{
    // Paths are hashed along with bytes, so renaming an input also remakes the job. An input that
    // cannot be read throws, which the worker records as the job's error.
    Hasher h;
    h.add(std::uint64_t{ASSETGEN_VERSION}).add(o.toolStamp).add(job.name).add(job.key);
    for (const auto& in : job.inputs) {
        h.add(in.generic_string());
        h.add(readFile(in));
    }
    for (const auto& in : found) {
        h.add(in.generic_string());
        h.add(readFile(in));
    }
    return h.hex();
}

fs::path stampPath(const RunOptions& o, const Job& job)
{
    // Slashes are flattened so that all stamps lie in one folder: "a/b" is kept as "a_b.stamp".
    // Names must still differ after this.
    std::string file = job.name;
    std::replace(file.begin(), file.end(), '/', '_');
    return o.outDir / ".stamps" / (file + ".stamp");
}

// A stamp file: the hash on its first line, then one found input a line.
std::string stampText(const std::string& hash, const std::vector<fs::path>& found)
{
    std::string text = hash;
    for (const auto& f : found)
        text += "\n" + f.string();
    return text;
}

bool upToDate(const RunOptions& o, const Job& job)
{
    if (o.force)
        return false;
    const fs::path p = stampPath(o, job);
    if (!fs::exists(p))
        return false;
    const std::string text = readFile(p);
    std::vector<fs::path> found;
    // Each pass takes the text between one newline and the next, or the end: "h\na\nb" gives a,
    // then b. A stamp without a newline has no found inputs.
    for (size_t start = text.find('\n'); start != std::string::npos;) {
        const size_t end = text.find('\n', start + 1);
        const fs::path f = text.substr(start + 1, end == std::string::npos ? std::string::npos : end - start - 1);
        std::error_code ec;
        if (!fs::is_regular_file(f, ec))
            return false; // a file it drew from is gone
        found.push_back(f);
        start = end;
    }
    // Rebuilding the whole text from the files as they are now checks the hash and the list in one
    // comparison.
    if (text != stampText(stampOf(o, job, found), found))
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
    // hardware_concurrency may return 0, hence the floor of one thread.
    const int threads = options.threads > 0 ? options.threads : std::max(1u, std::thread::hardware_concurrency());

    // Reads done, so it must be called with the mutex held.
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
                if (!upToDate(options, job)) {
                    // Emptied first, so that the list holds only what this run draws from.
                    if (job.found)
                        job.found->clear();
                    job.run();
                    std::vector<fs::path> found;
                    if (job.found) {
                        found = *job.found;
                        std::sort(found.begin(), found.end());
                        found.erase(std::unique(found.begin(), found.end()), found.end());
                    }
                    // Written only after run() returns, so a job that throws gets no new stamp.
                    // Sorting and removing duplicates above make the text independent of the order
                    // of discovery.
                    writeFileAtomic(stampPath(options, job), stampText(stampOf(options, job, found), found));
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
    // Threads finish in varying order; sorting gives a steady report.
    std::sort(stats.errors.begin(), stats.errors.end());
    return stats;
}

} // namespace assetgen
