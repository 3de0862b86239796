#pragma once
// What every builder needs: where the content is and where the assets go.
#include "core/fsutil.h"
#include "core/jobs.h"
#include "formats/unitxml.h"
#include "image/sheet.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace assetgen {

struct BuildContext
{
    fs::path content; // the content folder
    fs::path out;     // the assets folder
};

// Each builder looks at the content and appends its jobs. Descriptions are
// read and checked here, before any job runs, so that a mistake stops the
// run before a single asset is touched.
void addFighterJobs(const BuildContext& ctx, std::vector<Job>& jobs);
void addInterfaceJobs(const BuildContext& ctx, std::vector<Job>& jobs);
void addFontJobs(const BuildContext& ctx, std::vector<Job>& jobs);
void addMapJobs(const BuildContext& ctx, std::vector<Job>& jobs);
void addSoundJobs(const BuildContext& ctx, std::vector<Job>& jobs);
void addStringJobs(const BuildContext& ctx, std::vector<Job>& jobs);
void addUnitFileJobs(const BuildContext& ctx, std::vector<Job>& jobs);
void addScriptJobs(const BuildContext& ctx, std::vector<Job>& jobs);

// Once every job is listed, before any runs: each sound, summoned object,
// projectile and trap that a unit's kit names must be one that a job makes, so
// that the game never plays silence or calls up a unit that is not there.
void checkKitNames(const BuildContext& ctx, const std::vector<Job>& jobs);

// The description files of the interface and effect sheets (content/ui,
// content/effects, content/units), and the frames of those sheets that have
// one of the names, drawn and trimmed as the sheets hold them.
std::vector<fs::path> sheetDescriptionFiles(const fs::path& content);
std::vector<TrimmedFrame> drawSheetFrames(const fs::path& content, const std::set<std::string>& names);
// The entries of the unit file of content/units whose file is named unit
// (Unit/Mon/<unit>.xml, ...), if there is one.
std::optional<std::vector<UnitEntry>> unitFileEntries(const fs::path& content, const std::string& unit);

// Draws every frame of one unit on one picture, labelled, for review: a
// fighter, guardian or creep, or a unit file's frames wherever they are drawn.
void drawContactSheet(const BuildContext& ctx, const std::string& unit, const fs::path& png);

} // namespace assetgen
