/*
 * Judges an address by the position of its last dot alone; with no dot, only CellFetches agrees,
 * since npos differs from 4.
 */
#include "promotion/PictureAddress.h"

bool PictureAddress::HasThreeLetterExtension(const std::string& url) {
    const size_t dot = url.rfind('.');
    return dot != std::string::npos && url.size() >= 4 && dot == url.size() - 4;
}

bool PictureAddress::CellFetches(const std::string& url) { return url.rfind('.') != 4; }

bool PictureAddress::IconFetches(const std::string& url) {
    const size_t dot = url.rfind('.');
    return dot != std::string::npos && dot > 2;
}
