// Sound effects, fighter sounds, ultimate shouts, music and the sound list,
// all made by the sound library (assetgen/sound/Sound.h) from content/sound/.
// One job a file, stamped with the library's hash of what shapes it, and one
// for Audio/list.xml. Before any job runs, every sound that a unit's kit
// names must be one the library makes, so that the game never plays silence.
#include "build/context.h"
#include "build/fighters.h"

#include <assetgen/sound/Sound.h>
#include <memory>
#include <set>

namespace assetgen {

namespace {

// Every unit description that can name sounds in its kit.
constexpr const char* kUnitFolders[] = {"fighters", "guardians", "creeps"};

void checkKitSounds(const BuildContext& ctx, const std::set<std::string>& made)
{
    // Every miss is listed, so that one run shows all that is to be fixed.
    std::string missing;
    for (const char* folder : kUnitFolders)
        for (const fs::path& file : listFiles(ctx.content / folder, ".lua")) {
            const LoadedKits loaded = loadFighterFile(ctx.content, file);
            for (const Kit& k : loaded.kits)
                for (const std::string& path : soundsOf(k))
                    if (!made.count(path)) {
                        missing += missing.empty() ? "" : "\n";
                        missing += ContentError(k.where.file, k.where.line, k.name + " names the sound " + path).what();
                    }
        }
    if (!missing.empty())
        throw ContentError("", 0,
                           missing + "\n(expected each to be made by an effect or fighter line in content/sound)");
}

} // namespace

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
    std::set<std::string> made;
    for (const sound::OutputFile& f : files)
        made.insert(f.path);
    checkKitSounds(ctx, made);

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
