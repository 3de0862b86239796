// The game's start-up scripts: content/script/**.lua is copied as it is to
// <out>/lua/, where the game looks for "lua/main.lua". One job a file, so
// that editing one script copies only that one.
#include "build/context.h"

namespace assetgen {

namespace {

constexpr const char* kScriptSource = "script";
constexpr const char* kScriptTarget = "lua";

} // namespace

void addScriptJobs(const BuildContext& ctx, std::vector<Job>& jobs)
{
    const fs::path root = ctx.content / kScriptSource;
    for (const fs::path& file : listFiles(root, ".lua")) {
        const std::string rel = (fs::path(kScriptTarget) / fs::relative(file, root)).generic_string();
        Job j;
        j.name = rel;
        j.inputs = {file};
        j.outputs = {rel};
        j.run = [file, target = ctx.out / rel] { writeFileAtomic(target, readFile(file)); };
        jobs.push_back(std::move(j));
    }
}

} // namespace assetgen
