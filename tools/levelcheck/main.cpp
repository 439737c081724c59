// levelcheck FILE_OR_FOLDER...: fails when a level file would be refused or warned about.
#include "levelcheck/LevelCheck.h"

#include <cstdio>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: levelcheck FILE_OR_FOLDER...\n");
        return 2;
    }
    return LevelCheck::Run(std::vector<std::string>(argv + 1, argv + argc));
}
