#include <cstdio>
#include <cstdlib>

#include "platform/app/AppMain.h"
#include "platform/app/Engine.h"
#include "scenes/SampleScene.h"
#include "scenes/gallery/GalleryScenes.h"

namespace {

void SetUpGame(Engine& engine, const AppOptions& options) {
    SampleScene::Register(engine.scenes());
    GalleryScenes::Register(engine.scenes());
    if (options.scene.empty()) return;
    if (!engine.scenes().HasScene(options.scene)) {
        std::fprintf(stderr, "kitrescue: no scene named '%s'\n", options.scene.c_str());
        std::exit(2);  // a bad command line, as for any other unknown value
    }
    engine.scenes().LoadScene(options.scene);
}

}  // namespace

int main(int argc, char** argv) { return AppMain(argc, argv, SetUpGame); }
