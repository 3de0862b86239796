/*
 * Flattens a kit into numbered entries and writes such entries as XML. An entry's place in the
 * vector is its number in the file. Frame names and events share one list, so the file keeps the
 * order in which the beats produced them.
 */
#include "formats/unitxml.h"

#include "formats/plist.h"

#include <sstream>

namespace assetgen {

std::string unitXml(const std::string& name, const std::vector<UnitEntry>& entries)
{
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<unit name=\"" << xmlEscape(name) << "\">\n";
    int index = 0;
    for (const UnitEntry& e : entries) {
        o << "  <entry n=\"" << index++ << "\">\n";
        if (e.hasData) {
            const AttackRecord& r = e.data;
            o << "    <data>\n"
              << "      <i k=\"attackType\">" << xmlEscape(r.type) << "</i>\n"
              << "      <i k=\"attackValue\">" << r.value << "</i>\n"
              << "      <i k=\"attackRangeX\">" << r.reachX << "</i>\n"
              << "      <i k=\"attackRangeY\">" << r.reachY << "</i>\n"
              << "      <i k=\"cd\">" << r.cd << "</i>\n"
              << "      <i k=\"combatPoint\">" << r.point << "</i>\n"
              << "    </data>\n";
        }
        if (!e.frames.empty()) {
            o << "    <frame>\n";
            for (const Event& f : e.frames) {
                // The key alone separates frames from events, so no event may use "f" as its key.
                if (f.key == "f")
                    o << "      <f>" << xmlEscape(f.value) << "</f>\n";
                else
                    o << "      <e k=\"" << xmlEscape(f.key) << "\">" << xmlEscape(f.value) << "</e>\n";
            }
            o << "    </frame>\n";
        }
        o << "  </entry>\n";
    }
    o << "</unit>\n";
    return o.str();
}

// The count must be at least 1 and above every animation's entry number, as neither index is
// checked.
std::vector<UnitEntry> kitEntries(const Kit& kit, int count)
{
    std::vector<UnitEntry> entries(static_cast<size_t>(count));
    // Set first, so an animation in entry 0 with data of its own replaces the kit's record.
    entries[0].hasData = true;
    entries[0].data = kit.record;
    for (const Anim& a : kit.anims) {
        UnitEntry& e = entries[static_cast<size_t>(a.entry)];
        if (a.hasData) {
            e.hasData = true;
            e.data = a.data;
        }
        // Counts new pictures across the beats. A reusing beat adds one name without advancing it:
        // beats of 2 frames, a reuse and 1 frame take numbers 0, 1, none, 2.
        int frame = 0;
        for (const Beat& b : a.beats) {
            if (!b.reuse.empty())
                e.frames.push_back({"f", kit.name + "_" + b.reuse});
            else
                for (int i = 0; i < b.frames; ++i)
                    e.frames.push_back({"f", kit.frameName(a, frame++)});
            for (const Event& ev : b.events)
                e.frames.push_back(ev);
        }
    }
    return entries;
}

} // namespace assetgen
