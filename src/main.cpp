#include "platform/app/AppMain.h"
#include "platform/app/Engine.h"
#include "scenes/SampleScene.h"

namespace {

void SetUpGame(Engine& engine, const AppOptions&) { SampleScene::Register(engine.scenes()); }

}  // namespace

int main(int argc, char** argv) { return AppMain(argc, argv, SetUpGame); }
