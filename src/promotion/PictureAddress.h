#pragma once
#include <string>

/// Which picture addresses of the answers are fetched at all. Each panel has its own rule; the
/// web facility then refuses anything but http(s).
class PictureAddress {
public:
    /// The client's rule (full-screen, share and smart pictures): a three-letter extension, the
    /// last "." standing exactly four characters before the end.
    static bool HasThreeLetterExtension(const std::string& url);
    /// The more-apps cell's rule: fetched unless the last "." is the fifth character.
    static bool CellFetches(const std::string& url);
    /// The install row's rule: fetched only when the last "." stands past the third character.
    static bool IconFetches(const std::string& url);
};
