#include "platform/app/AppMain.h"

#include "platform/app/Engine.h"

int AppMain(int, char**) {
    Engine engine;
    engine.RunFrames(1);
    return 0;
}
