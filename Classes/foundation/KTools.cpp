// The text hooks and the digest the script asks for.
#include "foundation/KTools.h"

#include "MyUtils/CMD5Checksum.h"

void KTools::encode(std::string&, int) {}

void KTools::decode(std::string&) {}

std::string KTools::encodeData(const std::string& text) { return CMD5Checksum::GetMD5OfString(text); }
