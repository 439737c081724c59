/*
 * Checks how a run's outcome becomes an exit code, a failure text and a one-line summary. The
 * tests fill a report's fields and add rendered frames, then read the results. A failure recorded
 * through Application is shared by the whole process and overrides the report's own reason until
 * it is reset.
 */
#include <gtest/gtest.h>

#include "platform/app/Application.h"
#include "platform/app/RunReport.h"

namespace {

TEST(RunReportTest, ExitCodeFollowsWhatTheRunDid) {
    struct Case {
        bool headless, wanted, written;
        int placeholders;
        int exitCode;
    } cases[] = {
        {true, true, true, 0, RunReport::kOk},
        {true, false, false, 0, RunReport::kOk},
        {true, true, false, 0, RunReport::kScreenshotFailed},
        {true, true, false, 2, RunReport::kScreenshotFailed},
        {true, true, true, 1, RunReport::kPlaceholdersDrawn},
        {false, false, false, 4, RunReport::kOk},  // a player's window keeps running
        {false, true, false, 0, RunReport::kScreenshotFailed},
    };
    // A failed screenshot outranks placeholders, as the case with both shows, and placeholders
    // alone fail only a headless run.
    for (const Case& c : cases) {
        RunReport report;
        report.headless = c.headless;
        report.screenshotWanted = c.wanted;
        report.screenshotWritten = c.written;
        report.AddRenderedFrame(c.placeholders);
        EXPECT_EQ(report.ExitCode(), c.exitCode) << c.headless << c.wanted << c.written << c.placeholders;
        // Text and code must agree: there is a reason exactly when the code is not kOk.
        EXPECT_EQ(report.Failure("out.png").empty(), c.exitCode == RunReport::kOk);
    }
}

TEST(RunReportTest, KeepsTheWorstFrameAndSummarizesOnOneLine) {
    RunReport report;
    report.frames = 90;
    report.AddRenderedFrame(0);
    report.AddRenderedFrame(3);
    report.AddRenderedFrame(1);
    // Placeholders are the maximum of 0, 3 and 1, not their sum of 4, while each added frame
    // counts as rendered.
    EXPECT_EQ(report.Summary(), "kitrescue: 90 frames, 3 rendered, 3 placeholders");
}

TEST(RunReportTest, AFailureOfTheGameTellsItsOwnReason) {
    RunReport report;
    report.headless = true;
    report.screenshotWanted = true;  // not written: the game ended the run before the capture
    Application::Fail(1, "bot: level 3 could not be loaded, so no play started");
    EXPECT_EQ(report.ExitCode(), 1);
    EXPECT_EQ(report.Failure("out.png"), "kitrescue: bot: level 3 could not be loaded, so no play started");
    // The recorded failure would otherwise leak into later tests; clearing it also uncovers the
    // screenshot reason beneath.
    Application::Reset();
    EXPECT_EQ(report.Failure("out.png"), "kitrescue: screenshot out.png could not be written");
}

}  // namespace
