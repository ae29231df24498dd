// The two save files: the byte format, round trips, damaged and foreign files, interrupted saves.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <ostream>
#include <stdexcept>
#include <string>

#include "samples/save/SaveFile.h"
#include "samples/save/SaveLoadManager1.h"
#include "samples/save/SaveManager2.h"
#include "tests/samples/SampleScene.h"
#include "tests/support/CaseNames.h"

namespace samples {
namespace {

namespace fs = std::filesystem;
using Bytes = std::string;

// A file that cannot be opened reads as empty, so comparing with non-empty content also proves
// that the file exists.
Bytes ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Binary mode keeps line ends as given. The temporary stream is closed at the end of the
// statement, so the bytes can be read back on the next line.
void WriteAll(const fs::path& file, const Bytes& bytes) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// Encodes a complete record with a matching checksum. The level is stored low byte first and just
// that byte is filled in, so it must lie between 0 and 255.
Bytes GoodPlayerSave(std::int32_t level) {
    const auto bytes = SaveFile::Encode(SaveFile::RecordType::PlayerData,
                                        {static_cast<std::uint8_t>(level), 0, 0, 0});
    return {bytes.begin(), bytes.end()};
}

class SaveFilesTest : public testing::SampleScene {
protected:
    fs::path PlayerSave() const { return folder / "savegame.dat"; }
    fs::path GameSave() const { return folder / "savefile.dat"; }
};

TEST_F(SaveFilesTest, BothFilesLiveInTheDataFolder) {
    EXPECT_EQ(SaveManager2::SavePath(), folder / "savegame.dat");
    EXPECT_EQ(SaveLoadManager1::SavePath(), folder / "savefile.dat");
}

TEST_F(SaveFilesTest, PlayerDataRoundTrips) {
    EXPECT_FALSE(SaveManager2::LoadGame()) << "none without a file";
    // The negative level and the largest 32-bit one use all four payload bytes, which small levels
    // would not.
    for (const std::int32_t level : {1, 7, -3, 2147483647}) {
        SaveManager2::SaveGame({level});
        const auto loaded = SaveManager2::LoadGame();
        ASSERT_TRUE(loaded) << level;
        EXPECT_EQ(loaded->currentLevel, level);
    }
    EXPECT_FALSE(fs::exists(folder / "savegame.dat.tmp"));
}

TEST_F(SaveFilesTest, TheGameSaveLogsEachWay) {
    auto* saves = scene.CreateObject("saves").AddComponent<SaveLoadManager1>();
    EXPECT_FALSE(saves->LoadGame());
    EXPECT_TRUE(Logged("No save file found. Creating a new game."));
    EXPECT_TRUE(saves->SaveGame());
    EXPECT_TRUE(Logged("Game saved successfully!"));
    EXPECT_TRUE(saves->LoadGame());
    EXPECT_TRUE(Logged("Game loaded successfully!"));
}

// The 20 bytes are a 12-byte header, 4 bytes of payload from offset 12 and a 4-byte checksum from
// offset 16. These offsets are used by the damage cases too. Changing one of them makes existing
// saves unreadable unless the version changes as well.
TEST_F(SaveFilesTest, TheFormatIsVersionedAndChecked) {
    const Bytes bytes = GoodPlayerSave(5);
    ASSERT_EQ(bytes.size(), 20u);
    EXPECT_EQ(bytes.substr(0, 4), "SMPS");
    EXPECT_EQ(bytes[4], 1) << "format version 1";
    EXPECT_EQ(bytes[6], 2) << "PlayerData";
    EXPECT_EQ(bytes[8], 4) << "payload length";
    // The standard check value of CRC-32 for these nine digits, so it tests the algorithm
    // independently of the save format.
    EXPECT_EQ(SaveFile::Crc32("123456789"), 0xCBF43926u) << "the IEEE CRC-32";
}

// The content is built by a function when the test runs, and `problem` is a part of the message
// that must be logged for it.
struct DamageCase {
    const char* name;
    std::function<Bytes()> content;
    const char* problem;
};

void PrintTo(const DamageCase& c, std::ostream* out) {
    *out << c.name;
}

// Replaces one byte and leaves the old checksum in place. The offset must be below 20, the length
// of the record.
Bytes Changed(std::size_t at, char value) {
    Bytes bytes = GoodPlayerSave(3);
    bytes[at] = value;
    return bytes;
}

// Some rows have more than one thing wrong and so fix the order of the checks. NewerFormat has a
// stale checksum too, yet the version must be reported; Huge does not start with the signature
// either, yet its size must be. CutShort keeps 17 of 20 bytes, so the payload is whole and the
// checksum is not.
const DamageCase DamageCases[] = {
    {"Empty", [] { return Bytes(); }, "not a save file"},
    {"Text", [] { return Bytes("level=3\n"); }, "not a save file"},
    {"CutShort", [] { return GoodPlayerSave(3).substr(0, 17); }, "cut short"},
    {"BytesAfterTheRecord", [] { return GoodPlayerSave(3) + "x"; }, "cut short"},
    {"FlippedPayloadByte", [] { return Changed(12, 9); }, "checksum does not match"},
    {"FlippedChecksum", [] { return Changed(19, 0x55); }, "checksum does not match"},
    {"NewerFormat", [] { return Changed(4, 2); }, "save format version 2"},
    {"OtherRecord",
     [] {
         // Encoded afresh, not patched, so the checksum matches and the record type is the one
         // thing wrong.
         const auto bytes = SaveFile::Encode(SaveFile::RecordType::GameData, {});
         return Bytes(bytes.begin(), bytes.end());
     },
     "it holds a GameData record, not PlayerData"},
    {"UnknownRecord",
     [] {
         // The payload has the right four bytes, so the type alone can be the reason.
         const auto bytes = SaveFile::Encode(static_cast<SaveFile::RecordType>(9), {1, 2, 3, 4});
         return Bytes(bytes.begin(), bytes.end());
     },
     "an unknown record type"},
    {"WrongPayloadSize",
     [] {
         // Length field and checksum agree with the two bytes; they are just not the four that a
         // player record needs.
         const auto bytes = SaveFile::Encode(SaveFile::RecordType::PlayerData, {1, 2});
         return Bytes(bytes.begin(), bytes.end());
     },
     "wrong size"},
    {"Huge", [] { return Bytes(5000, 'S'); }, "larger than any save"},
};

class DamagedSaveTest : public SaveFilesTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSaveTest, IsReportedIgnoredAndLeftInPlaceUntilAGoodSave) {
    const DamageCase& c = GetParam();
    const Bytes content = c.content();
    WriteAll(PlayerSave(), content);
    EXPECT_FALSE(SaveManager2::LoadGame());
    // Exactly one line: a damaged file is reported once and with no further message. The check
    // stops the test because the next ones index the list.
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_NE(logged[0].find(PlayerSave().string()), std::string::npos) << logged[0];
    EXPECT_NE(logged[0].find(c.problem), std::string::npos) << logged[0];
    EXPECT_EQ(ReadAll(PlayerSave()), content) << "loading changes nothing";

    // Saving, not loading, is what moves the damaged file out of the way, with its bytes
    // unchanged.
    SaveManager2::SaveGame({4});
    EXPECT_EQ(SaveManager2::LoadGame()->currentLevel, 4);
    EXPECT_EQ(ReadAll(folder / "savegame.dat.damaged"), content) << "set aside, not lost";
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedSaveTest, ::testing::ValuesIn(DamageCases),
                         testsupport::ByName());

// The first file set aside takes the plain name and the next one gets the suffix -2, so earlier
// damage stays available.
TEST_F(SaveFilesTest, AFileSetAsideNeverReplacesAnEarlierOne) {
    WriteAll(PlayerSave(), "first damage");
    SaveManager2::SaveGame({1});
    WriteAll(PlayerSave(), "second damage");
    SaveManager2::SaveGame({2});
    EXPECT_EQ(ReadAll(folder / "savegame.dat.damaged"), "first damage");
    EXPECT_EQ(ReadAll(folder / "savegame.dat.damaged-2"), "second damage");
}

TEST_F(SaveFilesTest, AFailedSaveLeavesTheOldSaveAndSaysWhy) {
    SaveManager2::SaveGame({3});
    // The temporary file cannot be made where a folder stands.
    fs::create_directory(folder / "savegame.dat.tmp");
    try {
        SaveManager2::SaveGame({9});
        // Reached just when SaveGame does not throw; FAIL then leaves the test at once.
        FAIL() << "the save reported success";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("savegame.dat.tmp"), std::string::npos)
            << error.what();
    }
    // The new record goes to the temporary file first, so a failure there has not touched the old
    // save.
    EXPECT_EQ(SaveManager2::LoadGame()->currentLevel, 3);
    auto* saves = scene.CreateObject("saves").AddComponent<SaveLoadManager1>();
    fs::create_directory(folder / "savefile.dat.tmp");
    // The component turns the failure into false, whereas SaveManager2 lets the exception through.
    EXPECT_FALSE(saves->SaveGame());
    EXPECT_FALSE(Logged("Game saved successfully!"));
}

TEST_F(SaveFilesTest, AnInterruptedSaveLeavesTheOldSaveReadable) {
    SaveManager2::SaveGame({6});
    // What a save killed half-way leaves behind: part of the new record beside the old file.
    WriteAll(folder / "savegame.dat.tmp", GoodPlayerSave(8).substr(0, 9));
    // Loading ignores the leftover temporary file, and the next save replaces it and leaves none
    // behind.
    EXPECT_EQ(SaveManager2::LoadGame()->currentLevel, 6);
    SaveManager2::SaveGame({8});
    EXPECT_EQ(SaveManager2::LoadGame()->currentLevel, 8);
    EXPECT_FALSE(fs::exists(folder / "savegame.dat.tmp"));
}

// Whatever stands at the save path is moved as a whole, so a folder keeps its contents under the
// new name.
TEST_F(SaveFilesTest, AFolderWhereTheSaveShouldBeIsSetAsideWhole) {
    fs::create_directory(PlayerSave());
    WriteAll(PlayerSave() / "keep.txt", "mine");
    EXPECT_FALSE(SaveManager2::LoadGame());
    SaveManager2::SaveGame({1});
    EXPECT_EQ(SaveManager2::LoadGame()->currentLevel, 1);
    EXPECT_EQ(ReadAll(folder / "savegame.dat.damaged" / "keep.txt"), "mine");
}

}  // namespace
}  // namespace samples
