// The unit-data reader and the sound list: a fixed element shape, no meaning.
#include "foundation/KTools.h"

#include "audio/AudioEngine.h"
#include "core/Array.h"
#include "core/Dictionary.h"
#include "core/FileUtils.h"
#include "core/Log.h"
#include "core/UserDefaults.h"

#include <fmt/format.h>
#include <tinyxml2.h>
#include <vector>

namespace {

constexpr const char* kFrameListElement = "frame";
constexpr const char* kFrameNameElement = "f";
constexpr const char* kSoundList = "Audio/list.xml";
constexpr const char* kPreloadKey = "isPreload";

using tinyxml2::XMLElement;

// Parses exactly the bytes that were read, with entities decoded and whitespace kept. Null when the text is not
// well-formed or holds no element; error then names the fault.
const XMLElement* parseRoot(tinyxml2::XMLDocument& doc, const std::string& bytes, std::string& error)
{
    if (doc.Parse(bytes.data(), bytes.size()) != tinyxml2::XML_SUCCESS) {
        error = doc.ErrorName();
        return nullptr;
    }
    if (!doc.RootElement())
        error = tinyxml2::XMLDocument::ErrorIDToName(tinyxml2::XML_ERROR_EMPTY_DOCUMENT);
    return doc.RootElement();
}

const char* firstAttributeValue(const XMLElement* element)
{
    const tinyxml2::XMLAttribute* attribute = element->FirstAttribute();
    return attribute ? attribute->Value() : nullptr;
}

const char* textOf(const XMLElement* element)
{
    const char* text = element->GetText();
    return text ? text : "";
}

// Appends one item a child of list; a child with no key of its own is skipped, one with no text holds "".
void readItems(const XMLElement* list, bool frameList, engine::Array& out)
{
    for (const XMLElement* item = list->FirstChildElement(); item; item = item->NextSiblingElement()) {
        const bool frameName = frameList && std::string_view(item->Name()) == kFrameNameElement;
        const char* key = frameName ? kFrameNameElement : firstAttributeValue(item);
        if (!key)
            continue;
        auto* record = engine::create<engine::Dictionary>();
        record->setText(key, textOf(item));
        out.add(record);
    }
}

} // namespace

bool KTools::readXMLToArray(const std::string& path, engine::Array& out)
{
    const std::optional<std::string> bytes = engine::FileUtils::shared().readFile(path);
    if (!bytes || bytes->empty()) {
        engine::messageBox(fmt::format("Data {} is null", path), "Read XML Error");
        return false;
    }
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    std::string error;
    const XMLElement* root = parseRoot(doc, *bytes, error);
    if (!root) {
        engine::messageBox(fmt::format("XML Error: {}", error), "Parse XML Error");
        // The box says what the parser found; the fault report says in which file.
        engine::reportAssetFault(path, fmt::format("not well-formed XML: {}", error));
        return false;
    }

    for (const XMLElement* e = root->FirstChildElement(); e; e = e->NextSiblingElement()) {
        auto* data = engine::create<engine::Array>();
        auto* frames = engine::create<engine::Array>();
        for (const XMLElement* list = e->FirstChildElement(); list; list = list->NextSiblingElement()) {
            const bool frameList = std::string_view(list->Name()) == kFrameListElement;
            readItems(list, frameList, frameList ? *frames : *data);
        }
        auto* entry = engine::create<engine::Array>();
        entry->add(data);
        entry->add(frames);
        out.add(entry);
    }
    return true;
}

void KTools::prepareFileOGG(const std::string& name, bool unload)
{
    if (!engine::UserDefaults::shared().getBoolForKey(kPreloadKey))
        return;
    const std::optional<std::string> bytes = engine::FileUtils::shared().readFile(kSoundList);
    if (!bytes)
        return;
    tinyxml2::XMLDocument doc(true, tinyxml2::PRESERVE_WHITESPACE);
    std::string error;
    const XMLElement* root = parseRoot(doc, *bytes, error);
    if (!root)
        return;

    engine::AudioEngine& audio = engine::AudioEngine::shared();
    for (const XMLElement* sound = root->FirstChildElement(); sound; sound = sound->NextSiblingElement()) {
        const char* group = firstAttributeValue(sound);
        const char* file = sound->GetText();
        if (!group || !file || name != group)
            continue;
        if (unload)
            audio.unloadEffect(file);
        else
            audio.preloadEffect(file);
    }
}
