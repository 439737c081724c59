#include "platform/app/AppMain.h"

int main(int argc, char** argv) { return AppMain(argc, argv); }
