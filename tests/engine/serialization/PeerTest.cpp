// Checks against the reference serializer itself, run through Mono: its files load into the values
// it prints, and the files we write load in it into the values we hold.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/serialization/nrbf/Reader.h"
#include "engine/serialization/nrbf/Writer.h"
#include "tests/engine/serialization/NrbfTestSupport.h"

namespace {

using namespace NrbfTest;

// Gives a test its own temporary directory and runs the reference program there through a shell
// command. Files go to the peer by path, and its values come back as JSON.
class NrbfPeer : public ::testing::Test {
 protected:
  void SetUp() override {
    if (std::string(NRBF_PEER_EXE).empty()) {
      // Skipping returns from here with `m_dir` still empty and the test body does not run, but
      // `TearDown` does, which is why it checks the path first.
      GTEST_SKIP() << "mono or mcs not found at configure time: the reference peer is not built";
    }
    // The test name in the path keeps the tests of this fixture out of each other's directories.
    m_dir = std::filesystem::temp_directory_path() /
            ("nrbf-peer-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(m_dir);
  }
  void TearDown() override {
    if (!m_dir.empty()) {
      std::filesystem::remove_all(m_dir);
    }
  }

  void Peer(const std::string& arguments) const {
    const std::string command = std::string(NRBF_MONO) + " " + NRBF_PEER_EXE + " " + arguments;
    // A fatal assertion leaves only this method, so a caller carries on after a failed command;
    // the message shows the command to repeat by hand.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }

  nlohmann::json PeerValues(const std::filesystem::path& file) const {
    // The dump sits beside its input: `full.bin` gives `full.bin.json`.
    const std::filesystem::path json = file.string() + ".json";
    Peer("dump " + file.string() + " " + json.string());
    return ReadJson(json);
  }

  std::filesystem::path m_dir;
};

TEST_F(NrbfPeer, ReferenceFilesLoadIntoTheValuesThePeerReadsBack) {
  // This one call has to produce the four files that the loop reads.
  Peer("write " + m_dir.string());
  for (const char* name : {"full", "empty", "nulls", "misc"}) {
    SCOPED_TRACE(name);
    const std::filesystem::path file = m_dir / (std::string(name) + ".bin");
    const std::vector<std::uint8_t> bytes = ReadFile(file);
    const Document document = Reader::Read(bytes);
    EXPECT_EQ(Values(document), PeerValues(file));
    if (std::string(name) != "misc") {  // misc shares a string instance, which we write twice
      EXPECT_EQ(Writer::Write(document), bytes) << "the reference's bytes are not reproduced";
    }
  }
}

TEST_F(NrbfPeer, FilesWeWriteLoadInThePeerIntoOurValues) {
  const struct {
    const char* name;
    Document document;
  } cases[] = {{"full", FullHolder()},
               {"empty", EmptyHolder()},
               {"nulls", NullsHolder()},
               {"misc", Reader::Read(ReadFile(Fixture("misc.bin")))}};
  for (const auto& ours : cases) {
    SCOPED_TRACE(ours.name);
    const std::filesystem::path file = m_dir / (std::string(ours.name) + ".bin");
    const std::vector<std::uint8_t> bytes = Writer::Write(ours.document);
    WriteFile(file, bytes);
    EXPECT_EQ(PeerValues(file), Values(ours.document));
    // Also checks that our own output is stable: reading it and writing it again must change
    // nothing.
    EXPECT_EQ(Writer::Write(Reader::Read(bytes)), bytes);
  }
}

}  // namespace
