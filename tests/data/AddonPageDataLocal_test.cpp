/*
 * Exercises a local add-on record, the packaged pictures it hands out and the supported-versions
 * check of its text. The record tests fill an AddonPageDataElements, build an AddonPageDataLocal
 * from it and read the parts straight back, with no loading call for anything but the add-on file.
 * The picture tests use PackagedSprite directly: they write a file under the fixture's assets
 * folder, ask for the picture and count the entries in the fixture's errors list. Pictures must be
 * created before Get or Prefetch is called, and decoding is expected to happen no earlier than
 * that.
 */
#include "data/AddonPageDataLocal.h"

#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>
#include "tests/support/Files.h"
#include "tests/support/PackagedCopyFixture.h"

#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/core/Scene.h"
#include "engine/core/TaskScheduler.h"
#include "engine/platform/Paths.h"
#include "engine/render/ImageWriter.h"
#include "engine/render/Texture.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;
using testfiles::ReadFile;
using testfiles::WriteFile;

// Each call builds a new sprite from a single RGBA pixel, so comparing pointers tells which sprite
// came back.
std::shared_ptr<engine::Sprite> SolidSprite() {
    return engine::Sprite::Create(engine::Texture::Create(1, 1, {1, 2, 3, 255}));
}

using AddonPageDataLocalTest = testfiles::PackagedCopyFixture;

TEST_F(AddonPageDataLocalTest, CopiesABackslashPathFromAndToItsForwardSlashForm) {
    WriteFile(assets / "Addons/Cool/pack", "pack bytes");
    AddonPageDataElements elements;
    // The file was written under forward slashes, so the load succeeds only if the record converts
    // this path for the source. The next checks show the same conversion for the destination, with
    // the subfolders kept.
    elements.AddonFileName = "Addons\\Cool\\pack";
    AddonPageDataLocal record(elements, RewardAdType::RewardAd);

    ASSERT_EQ(Finish(record.AddonLoader().Load()), LoadResult::Success);
    EXPECT_EQ(record.AddonLoader().PathToLoadedFile(), data / "Addons/Cool/pack");
    EXPECT_EQ(ReadFile(data / "Addons/Cool/pack"), "pack bytes");
    EXPECT_EQ(record.RewardAdType, RewardAdType::RewardAd);
}

TEST_F(AddonPageDataLocalTest, EveryPartIsAvailableAtOnceAndPicturesComeAsCompletedTasks) {
    const auto preview = SolidSprite();
    const auto second = SolidSprite();
    AddonPageDataElements elements;
    elements.AddonName.Name = {{engine::SystemLanguage::English, "Sky Castle"}};
    elements.AddonShortDescription.ShortDescription = {{engine::SystemLanguage::English, "short"}};
    elements.AddonTextFill.Description = {{engine::SystemLanguage::English, "long"}};
    elements.PreviewImage = PackagedSprite(preview);
    // The first picture is a throwaway and the second is remembered, so GetImage(1) would expose
    // an index that is off by one.
    elements.Images = {PackagedSprite(SolidSprite()), PackagedSprite(second)};
    AddonPageDataLocal record(elements, RewardAdType::InterAd);

    EXPECT_TRUE(record.IsPreviewInformationLoaded() && record.IsAddonNameLoaded() &&
                record.IsPreviewImageLoaded() && record.IsAddonTextFillLoaded() &&
                record.IsImageLoaded(1));
    EXPECT_EQ(record.GetAddonName().Name, elements.AddonName.Name);
    EXPECT_EQ(record.GetAddonShortDescription().ShortDescription,
              elements.AddonShortDescription.ShortDescription);
    EXPECT_EQ(record.GetAddonTextFill().Description, elements.AddonTextFill.Description);
    EXPECT_EQ(record.ImagesCount(), 2);

    const auto previewTask = record.GetPreviewImage();
    // No frame is run before this, so the task has to be complete when it is returned.
    ASSERT_TRUE(previewTask.IsCompleted());
    EXPECT_EQ(previewTask.Result(), preview);
    const auto imageTask = record.GetImage(1);
    ASSERT_TRUE(imageTask.IsCompleted());
    EXPECT_EQ(imageTask.Result(), second);
    // Valid indexes are 0 and 1. The count itself and a negative index are the two nearest wrong
    // values.
    EXPECT_THROW(record.GetImage(2), std::out_of_range);
    EXPECT_THROW(record.GetImage(-1), std::out_of_range);
}

TEST_F(AddonPageDataLocalTest, NoPicturesMeansNoGallery) {
    AddonPageDataLocal record(AddonPageDataElements{}, RewardAdType::InterAd);
    EXPECT_EQ(record.ImagesCount(), 0);
    EXPECT_THROW(record.GetImage(0), std::out_of_range);
}

TEST_F(AddonPageDataLocalTest, APackagedPictureIsDecodedOnFirstUseAndKept) {
    // The file does not exist yet, so creating the object must not touch the disk.
    const PackagedSprite picture(assets / "good.png");
    // Copied before the first decode, so equal pointers at the end show that the copies share the
    // result and not merely an already decoded sprite.
    const PackagedSprite copy = picture;
    // Written only now: nothing may have read it before the first Get.
    engine::ImageWriter::SavePng(*engine::Texture::Create(2, 1, {9, 9, 9, 255, 9, 9, 9, 255}),
                                 assets / "good.png");
    const auto& sprite = picture.Get();
    EXPECT_TRUE(errors.empty());
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->GetTexture()->Width(), 2) << "the placeholder is 4 wide";
    EXPECT_EQ(copy.Get(), sprite) << "copies share the decoded picture";
}

TEST_F(AddonPageDataLocalTest, ABrokenPictureIsLoggedOnceAndShownAsAPlaceholder) {
    WriteFile(assets / "pictures/broken.jpg", "not a picture");
    const PackagedSprite picture(assets / "pictures/broken.jpg");
    // Creating the picture logs nothing; the error belongs to the first Get.
    EXPECT_TRUE(errors.empty());

    const auto sprite = picture.Get();
    ASSERT_NE(sprite, nullptr);
    EXPECT_GT(sprite->Width(), 0);
    EXPECT_EQ(picture.Get(), sprite);
    // Two calls to Get have been made by now, so a single error shows that the failure is
    // remembered together with its placeholder.
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("pictures/broken.jpg"), std::string::npos) << errors[0];
}

TEST_F(AddonPageDataLocalTest, APrefetchedPictureComesFromTheBackgroundDecoding) {
    // Twelve bytes make 3 x 1 pixels of four channels. The width of 3 differs from the
    // placeholder's 4, so the two cannot be confused.
    engine::ImageWriter::SavePng(*engine::Texture::Create(3, 1, std::vector<std::uint8_t>(12, 7)),
                                 assets / "early.png");
    WriteFile(assets / "pictures/broken.jpg", "not a picture");
    const PackagedSprite good(assets / "early.png");
    const PackagedSprite broken(assets / "pictures/broken.jpg");
    good.Prefetch();
    // The repeat checks that a second request for the same picture does no harm.
    good.Prefetch();
    broken.Prefetch();

    // Called right after Prefetch without waiting, so Get must deliver the picture whether or not
    // the background work has finished.
    ASSERT_NE(good.Get(), nullptr);
    EXPECT_EQ(good.Get()->GetTexture()->Width(), 3);
    EXPECT_EQ(broken.Get()->GetTexture()->Width(), 4) << "the placeholder";
    // The broken picture was both prefetched and fetched, yet it may be reported only once.
    EXPECT_EQ(errors.size(), 1u);
}

TEST(AddonTextFillTest, SupportedVersionsExistOnlyWhenPresentAndNotEmpty) {
    using Versions = std::optional<std::vector<LocalizedString>>;
    // An absent list and an empty list must give the same answer, so callers need not tell them
    // apart.
    const std::vector<std::pair<Versions, bool>> cases = {
        {std::nullopt, false},
        {std::vector<LocalizedString>{}, false},
        {std::vector<LocalizedString>{{engine::SystemLanguage::English, "1.21"}}, true},
    };
    for (const auto& [versions, exists] : cases) {
        AddonTextFill text;
        text.SupportedVersions = versions;
        EXPECT_EQ(text.IsSupportedVersionsExist(), exists);
    }
}

}  // namespace
}  // namespace catalogue
