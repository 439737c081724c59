#pragma once
#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <optional>
#include <string>

/// Where the level data reads its text resources from. The game plugs in its resource loader
/// at start-up; tests and tools plug in texts of their own. Resources are asked for by the names
/// the game gives them ("levels/json/Level_1_1", "TutorialList"), without a file extension.
class LevelSource {
public:
    /// Text of a resource by name, or nothing when there is no such resource.
    using Loader = std::function<std::optional<std::string>(const std::string& resourcePath)>;

    /// Makes `loader` the source of every later load; an empty loader unplugs the source.
    static void Set(Loader loader);
    /// True while a loader is plugged in.
    static bool IsSet();
    /// The text of the resource; nothing when it is missing or no loader is plugged in (an
    /// unplugged source is logged as an error, a missing resource is left to the caller).
    static std::optional<std::string> Load(const std::string& resourcePath);

    /// The resource parsed as JSON. A missing resource or text that is no JSON is logged as an
    /// error beginning with `what` and the name (for example "level file levels/json/Level_1_1"),
    /// and gives nothing; the logged line goes to `reason` too when one is given.
    static std::optional<nlohmann::json> LoadJson(const std::string& resourcePath, const std::string& what,
                                                  std::string* reason = nullptr);
    /// Text parsed as JSON, logged as LoadJson does when it is no JSON. Every error of the JSON
    /// library is caught: a number too large for a double (1e400) is as refused as a syntax error.
    static std::optional<nlohmann::json> ParseJson(const std::string& text, const std::string& what,
                                                   const std::string& resourcePath, std::string* reason = nullptr);
    /// Logs `line` as an error and hands it to `reason` when one is given.
    static void Refuse(const std::string& line, std::string* reason);

private:
    static Loader s_loader;
};
