/*
 * Gathers the outcome of rendered frames and turns it into an exit code, a summary line and a
 * failure line. The game's own failure outranks a missing screenshot, which outranks placeholders,
 * and Failure follows the same ranking so that text and code agree.
 */
#include "platform/app/RunReport.h"

#include "platform/app/Application.h"

void RunReport::AddRenderedFrame(int placeholdersInFrame, bool changed) {
    ++framesRendered;
    if (!changed) ++framesUnchanged;
    // Keeps the peak, not the sum: frames with 2, 5 and 3 placeholders leave 5.
    if (placeholdersInFrame > placeholders) placeholders = placeholdersInFrame;
}

int RunReport::ExitCode() const {
    if (Application::failure() != 0) return Application::failure();
    if (screenshotWanted && !screenshotWritten) return kScreenshotFailed;
    // A windowed run that drew placeholders still ends with kOk.
    if (headless && placeholders > 0) return kPlaceholdersDrawn;
    return kOk;
}

std::string RunReport::Summary() const {
    return "kitrescue: " + std::to_string(frames) + " frames, " + std::to_string(framesRendered) +
           " rendered, " + std::to_string(placeholders) + " placeholders" +
           (framesUnchanged > 0 ? ", " + std::to_string(framesUnchanged) + " unchanged" : "");
}

std::string RunReport::Failure(const std::string& screenshotPath) const {
    // The game's own failure comes first in ExitCode, so its reason is the one to tell.
    if (Application::failure() != 0) return "kitrescue: " + Application::failureReason();
    switch (ExitCode()) {
        case kScreenshotFailed:
            return "kitrescue: screenshot " + screenshotPath + " could not be written";
        case kPlaceholdersDrawn:
            return "kitrescue: " + std::to_string(placeholders) +
                   " placeholder sprites drawn (missing art, see the log)";
        default:
            return {};
    }
}
