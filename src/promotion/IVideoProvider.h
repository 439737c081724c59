#pragma once
#include <functional>

/// A source of rewarded videos. This build has none: NoVideoProvider says so, and the offer
/// shows as unavailable. Tests use one that reports a watched video.
class IVideoProvider {
public:
    virtual ~IVideoProvider() = default;
    /// True when a video can be played now.
    virtual bool Available() const = 0;
    /// Plays a video; `finished` is called once when it was watched to the end.
    virtual void Play(std::function<void()> finished) = 0;
};

class NoVideoProvider : public IVideoProvider {
public:
    bool Available() const override { return false; }
    void Play(std::function<void()>) override {}
};
