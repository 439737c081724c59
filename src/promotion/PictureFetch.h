#pragma once
#include <memory>
#include <string>

#include "platform/core/Routine.h"

class Picture;

/// Where a picture load leaves its outcome: the picture, or the reason it has none.
struct PictureResult {
    std::shared_ptr<const Picture> picture;
    std::string error;
    bool done = false;
};

/// Fetches a picture of an answer and decodes it, size-capped; a failure is logged with the
/// address and the picture stays empty.
class PictureFetch {
public:
    /// A routine: start it on the component that shows the picture.
    static Routine Load(std::string url, std::shared_ptr<PictureResult> out);
};
