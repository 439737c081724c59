// Serves a folder of promotion answers so that a maker can try their configuration in the game.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "PromoServer.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: promoserver FOLDER [PORT] [HOST]\n");
        return 2;
    }
    const int port = argc > 2 ? std::atoi(argv[2]) : 8080;
    const std::string host = argc > 3 ? argv[3] : "127.0.0.1";
    PromoServer server(argv[1]);
    if (server.Start(host, port) < 0) {
        std::fprintf(stderr, "promoserver: cannot listen on %s:%d\n", host.c_str(), port);
        return 1;
    }
    std::printf("promoserver: serving %s at %s\n", argv[1], server.Address().c_str());
    std::fflush(stdout);
    server.Wait();
    return 0;
}
