/*
 * Runs an analytics sink over a temporary data folder and a faked clock, then checks what reached
 * analytics.jsonl. Recorded events wait in memory until a flush, a full buffer or the sink's
 * destruction writes them, one JSON object a line. The fixture reads them back parsed, so the
 * comparisons don't depend on key order. Other cases pin down rotation by size, the disabled state
 * and a write that fails.
 */
#include "engine/platform/AnalyticsSink.h"

#include <gtest/gtest.h>

#include <limits>
#include <nlohmann/json.hpp>

#include "engine/platform/TextResources.h"
#include "tests/engine/platform/PlatformTestSupport.h"

namespace Engine {
namespace {

using Testing::TempFolder;
using json = nlohmann::json;

class AnalyticsSinkTest : public ::testing::Test {
 protected:
  // One second before the end of a leap day, so advancing by a second must roll the timestamp over
  // to 1 March.
  void SetUp() override { clock.setFakeNow(UtcClock::FromParts(2024, 2, 29, 23, 59, 59)); }
  [[nodiscard]] std::vector<json> Lines() const {
    std::vector<json> lines;
    // A missing file counts as empty text and gives no lines. Empty pieces are skipped because
    // json::parse throws on them.
    for (const auto& line : TextResources::SplitLines(folder.Read("analytics.jsonl").value_or("")))
      if (!line.empty()) lines.push_back(json::parse(line));
    return lines;
  }

  // Declared before the folder, which is built from its path, and so also destroyed after it.
  TempFolder temp;
  DataFolder folder{temp.path()};
  UtcClock clock;
};

TEST_F(AnalyticsSinkTest, EventsAreBufferedThenWrittenAsJsonLines) {
  AnalyticsSink sink(folder, clock);
  sink.Record("Game:GameStart:HaveJoystick");
  clock.AdvanceFake(1);
  sink.Record("Game:Normal:End:Score", 1250.5f);
  EXPECT_EQ(sink.pendingCount(), 2u);
  EXPECT_FALSE(folder.Exists("analytics.jsonl")) << "nothing is written before a flush";
  ASSERT_TRUE(sink.Flush());
  sink.Record("Shop:Weapon:\"Gatling\"");
  ASSERT_TRUE(sink.Flush());
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0],
            json::parse(R"({"time": "2024-02-29T23:59:59Z", "name": "Game:GameStart:HaveJoystick"})"));
  EXPECT_EQ(
      lines[1],
      json::parse(R"({"time": "2024-03-01T00:00:00Z", "name": "Game:Normal:End:Score", "value": 1250.5})"));
  EXPECT_EQ(lines[2]["name"], "Shop:Weapon:\"Gatling\"");
}

TEST_F(AnalyticsSinkTest, DestructionFlushesAndTheBufferIsBounded) {
  {
    AnalyticsSink sink(folder, clock);
    // Reaching the bound empties the buffer into the file, so three events are left pending. The
    // NaN event makes four, and the destructor writes them: kMaxBuffered + 4 lines in all, none
    // dropped.
    for (std::size_t i = 0; i < AnalyticsSink::kMaxBuffered + 3; ++i)
      sink.Record(std::string("e").append(std::to_string(i)));
    EXPECT_EQ(sink.pendingCount(), 3u);
    sink.Record("nan", std::numeric_limits<float>::quiet_NaN());
  }
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), AnalyticsSink::kMaxBuffered + 4);
  EXPECT_EQ(lines.front()["name"], "e0");
  EXPECT_FALSE(lines.back().contains("value")) << "a non-finite value is left out";
}

TEST_F(AnalyticsSinkTest, TheFileIsRotatedBeforeABatchWouldTakeItPastItsBound) {
  // Must match the written line byte for byte, since its length sets the bound; hence the keys in
  // sorted order.
  const std::string oneLine = R"({"name":"e","time":"2024-02-29T23:59:59Z"})"
                              "\n";
  AnalyticsSink sink(folder, clock, "analytics.jsonl", oneLine.size() * 3);
  for (int batch = 0; batch < 7; ++batch) {  // a line a batch: 3 fit, the fourth starts a new file
    sink.Record("e");
    ASSERT_TRUE(sink.Flush());
    EXPECT_LE(*folder.SizeOf("analytics.jsonl"), oneLine.size() * 3) << batch;
  }
  EXPECT_EQ(Lines().size(), 1u);
  EXPECT_EQ(folder.Read("analytics.jsonl.1"), oneLine + oneLine + oneLine) << "the previous file, whole";
  EXPECT_FALSE(folder.Exists("analytics.jsonl.2"));
}

TEST_F(AnalyticsSinkTest, ADisabledSinkRecordsNothing) {
  AnalyticsSink sink(folder, clock);
  sink.Record("before");
  sink.setEnabled(false);
  sink.Record("while disabled");
  sink.Record("while disabled", 1.0f);
  // The event recorded before disabling is gone too: switching off also discards what was pending.
  EXPECT_EQ(sink.pendingCount(), 0u);
  EXPECT_TRUE(sink.Flush());
  EXPECT_FALSE(folder.Exists("analytics.jsonl"));
}

TEST_F(AnalyticsSinkTest, AWriteFailureIsReportedNotThrown) {
  // The root is an ordinary file, so nothing can be created beneath it.
  DataFolder unwritable(temp.path() / "file-not-folder");
  temp.Write("file-not-folder", "x");
  AnalyticsSink sink(unwritable, clock);
  sink.Record("lost");
  Testing::LogCapture log;
  EXPECT_FALSE(sink.Flush());
  EXPECT_EQ(log.lines().size(), 1u);
  // The failed batch is dropped, not kept for another try.
  EXPECT_EQ(sink.pendingCount(), 0u);
}

}  // namespace
}  // namespace Engine
