// Sound effects, fighter sounds, ultimate shouts, music and the sound list,
// all made by the sound library (assetgen/sound/Sound.h) from content/sound/.
// One job a file, stamped with the library's hash of what shapes it, and one
// for Audio/list.xml. That every sound a unit's kit names is made is checked
// with the kits' other names once every job is listed (checkKitNames).
#include "build/context.h"
#include "core/error.h"

#include <assetgen/sound/Sound.h>
#include <memory>

namespace assetgen {

void addSoundJobs(const BuildContext& ctx, std::vector<Job>& jobs)
{
    auto lib = std::make_shared<sound::Library>();
    try {
        *lib = sound::load(ctx.content.string());
    } catch (const sound::DescriptionError& e) {
        // what() already reads "file:line: message"; keep it as it is.
        throw ContentError("", 0, e.what());
    }
    const std::vector<sound::OutputFile> files = sound::outputs(*lib);

    for (const sound::OutputFile& f : files) {
        Job j;
        j.name = f.path;
        j.key = f.hash;
        j.outputs = {f.path};
        j.run = [lib, f, out = ctx.out] { sound::render(*lib, f, (out / f.path).string()); };
        jobs.push_back(std::move(j));
    }
    Job list;
    list.name = "Audio/list.xml";
    list.key = sound::listXml(*lib);
    list.outputs = {list.name};
    list.run = [xml = list.key, out = ctx.out] { writeFileAtomic(out / "Audio/list.xml", xml); };
    jobs.push_back(std::move(list));
}

} // namespace assetgen
