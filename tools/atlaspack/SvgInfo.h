#pragma once
#include <array>
#include <optional>
#include <string>

/// What the atlas needs to know of one SVG source: its authored size, pivot and nine-slice border.
struct SvgInfo {
    std::string name;
    float width = 0;
    float height = 0;
    std::array<float, 2> pivot{0.5f, 0.5f};
    std::array<float, 4> border{0, 0, 0, 0};

    /// Reads the root element of the SVG file; empty when the file has no usable root size.
    static std::optional<SvgInfo> Read(const std::string& path, std::string& error);
};
