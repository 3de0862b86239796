#pragma once
// The job runner. A job makes one group of outputs from a known set of inputs;
// its stamp (a hash of the tool version, the inputs' bytes and the job's own
// key, followed by the inputs the job found while running) is kept beside
// the assets, and a job whose stamp and outputs are unchanged is skipped.
// Jobs run on a pool of threads; a progress line counts them down.
#include "core/fsutil.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace assetgen {

struct Job
{
    std::string name;                 // shown in the progress line and used for the stamp file
    std::vector<fs::path> inputs;     // files whose bytes decide whether to remake
    std::string key;                  // anything else the output depends on
    std::vector<std::string> outputs; // relative to the output folder; all must exist to skip
    std::function<void()> run;
    // Inputs found only by making the outputs (the units that a picture of the
    // cast draws): when set, run() fills it, and the files are kept in the
    // stamp, so that the next run checks them as it checks the inputs.
    std::shared_ptr<std::vector<fs::path>> found;
};

struct RunStats
{
    int made = 0;
    int skipped = 0;
    std::vector<std::string> errors;
};

struct RunOptions
{
    fs::path outDir;
    int threads = 0;    // 0: one per core
    bool force = false; // ignore the stamps
    bool quiet = false;
    std::string toolStamp; // identifies the tool's build, so a new build remakes everything
};

RunStats runJobs(std::vector<Job>& jobs, const RunOptions& options);

} // namespace assetgen
