// Animation data as the game reads it: the same text as a controller and as a rig.
#include <cstdint>
#include <string>

#include "platform/anim/AnimControllerParser.h"
#include "platform/anim/AnimJson.h"
#include "platform/anim/RigParser.h"
#include "platform/core/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Log::SetEcho(false);
    Log::Clear();
    nlohmann::json root;
    if (!AnimJson::Parse(std::string(reinterpret_cast<const char*>(data), size), "fuzz.json", root)) return 0;
    AnimControllerParser::Parse(root, "fuzz.json", "fuzz");
    RigParser::Parse(root, "fuzz.json", "fuzz");
    return 0;
}
