// Checks against the reference serializer itself, run through Mono with the save classes declared as
// the game's library declares them: its files read as it reads them, ours read in it as we hold them.
#include <cstdlib>

#include "engine/platform/DataFolder.h"
#include "engine/platform/Preferences.h"
#include "engine/serialization/nrbf/Reader.h"
#include "engine/serialization/nrbf/Writer.h"
#include "game/core/CloudDatasFile.h"
#include "game/core/CloudDatasGraph.h"
#include "game/core/SaveInspector.h"
#include "tests/game/core/GameCoreTestSupport.h"
#include "tests/game/core/SaveTestSupport.h"

namespace SaveTest {
namespace {

using Engine::Nrbf::Reader;
using Engine::Nrbf::Writer;
using Game::CloudDatasFile;
using Game::SaveInspector;

// Each test has its own temporary folder, through which it trades files with the peer, a separate
// program started by a shell command. The peer either writes its reference saves there or dumps a
// save as JSON, and that JSON is compared with what SaveInspector reads from the same bytes.
class SavePeer : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip raised in SetUp keeps the test body from running, so a machine without Mono reports
    // skipped tests, not failed commands.
    if (std::string(SAVE_PEER_EXE).empty()) GTEST_SKIP() << "mono or mcs not found at configure time";
  }

  void Peer(const std::string& arguments) const {
    const std::string command = std::string(SAVE_MONO) + " " + SAVE_PEER_EXE + " " + arguments;
    // The assertion leaves only this function, not its caller. After a failed dump PeerValues
    // still goes on to parse the JSON, and a missing file then ends the test with an exception.
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
  nlohmann::json PeerValues(const std::filesystem::path& file) const {
    const std::filesystem::path json = file.string() + ".json";
    Peer("dump " + file.string() + " " + json.string());
    return ReadJson(json);
  }
  static nlohmann::json OurValues(const std::vector<std::uint8_t>& bytes) {
    const SaveInspector::Result result = SaveInspector::Inspect(bytes);
    // A function that returns a value cannot use ASSERT, so an unreadable save is thrown and the
    // test framework reports it as a failure.
    if (!result.json) throw std::runtime_error(result.error);
    // Key order is dropped because PeerValues reads into the unordered type as well, so the two
    // sides are compared by key and value alone.
    return Unordered(*result.json);
  }

  GameCoreTest::TempFolder folder;
};

TEST_F(SavePeer, ReferenceFilesReadAsThePeerReadsThemAndAreKeptAsFixtures) {
  Peer("write " + folder.path().string());
  for (const std::string& name : kReferenceCases) {
    SCOPED_TRACE(name);
    const auto file = folder.path() / (name + ".sav");
    const std::vector<std::uint8_t> bytes = ReadBytes(file);
    EXPECT_EQ(OurValues(bytes), PeerValues(file));
    // Reading and writing back must give the same bytes, which also catches a detail of the format
    // that the JSON comparison does not show.
    EXPECT_EQ(Writer::Write(Reader::Read(bytes)), bytes) << "the reference's bytes are not reproduced";
    // The fixtures are what the tests that run without the peer rely on, so a change in the peer's
    // output has to show up here.
    EXPECT_EQ(bytes, ReadBytes(Fixture(name + ".sav"))) << "the fixture is out of date";
  }
}

// A record as a real run holds it: loaded with the authored catalogue, so the derived lists are full.
GameDatas::CloudDatas PlayedRecord() {
  Game::GameAssets assets = GameCoreTest::AuthoredAssets();
  Game::GameConfig config = GameCoreTest::AuthoredConfig();
  config.BindCatalogue(&assets);
  GameCoreTest::TempFolder folder;
  Engine::DataFolder data{folder.path()};
  Engine::Preferences preferences{data};
  GameCoreTest::MemorySaveFile save;
  GameDatas datas({&preferences, &save, nullptr, nullptr, &config, &assets, "English"});
  datas.LoadDatas();
  datas.setSoftCurrency(812);
  // The step of two unlocks weapons 0, 2, 4, 6, 8 and 10 and leaves the odd ones alone, so owned
  // and locked weapons are mixed.
  for (std::int32_t weapon = 0; weapon < 12; weapon += 2) datas.UnlockWeapon(weapon);
  datas.UnlockPowerUp(3, 2);
  datas.UnlockUpgrade(4, 1);
  datas.UnlockCharacter(9);
  datas.SaveDatas();
  return *save.stored;  // what would be written, derived lists included
}

TEST_F(SavePeer, FilesWeWriteReadInThePeerAsWeHoldThem) {
  // This record has its items object with nothing added to the lists, while the "fresh" case is a
  // record left wholly at its defaults.
  GameDatas::CloudDatas empty;
  empty.unlockedItems.emplace();
  const struct {
    const char* name;
    GameDatas::CloudDatas record;
  } cases[] = {{"limits", LimitsRecord()}, {"fresh", {}}, {"empty", empty}, {"played", PlayedRecord()}};
  for (const auto& ours : cases) {
    SCOPED_TRACE(ours.name);
    const auto file = folder.path() / (std::string(ours.name) + ".sav");
    const std::string written = CloudDatasFile::Serialize(ours.record);
    WriteBytes(file, written);
    const std::vector<std::uint8_t> bytes(written.begin(), written.end());
    EXPECT_EQ(PeerValues(file), OurValues(bytes));
    EXPECT_EQ(Writer::Write(Reader::Read(bytes)), bytes);
  }
}

}  // namespace
}  // namespace SaveTest
