// The add-on page with its shipped view over a scripted record: the name, the description in
// blocks with the versions in bold first, the spinner while the text is on its way, the gallery's
// pictures in their own places however they arrive, reuse of a view that showed more, and what
// leaving the page hands back to the record.

#include "pages/AddonPage.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/framework/DialogueBox.h"
#include "app/framework/DialogueBoxCreator.h"
#include "app/framework/DialogueBoxPool.h"
#include "app/framework/ImageControllerWithLoadingElement.h"
#include "app/framework/views/DialogueBoxView.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "pages/AddonPageCreator.h"
#include "pages/AddonPagePool.h"
#include "pages/FixedScrollRect.h"
#include "pages/OpenModPage.h"
#include "pages/OpenModPageCreator.h"
#include "pages/OpenModPagePool.h"
#include "pages/views/AddonPageView.h"
#include "pages/views/OpenModPageView.h"
#include "prefs/language/NowLanguage.h"
#include "prefs/language/TextLocalization.h"
#include "tests/pages/ScriptedPageRecord.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/PagesScene.h"
#include "tests/support/PointerGestures.h"

namespace catalogue {
namespace {

using engine::SystemLanguage;
using testing::ScriptedPageRecord;

// `lines` lines of about 100 characters each, numbered, in the language's words.
std::string LongText(const std::string& word, int lines) {
    // A row of "Line" has 99 characters with a one-digit number and 100 with two digits, so 40
    // rows make 10 * 99 + 30 * 100 = 3990. "Baris" adds one character a row, which makes the same
    // text 4030 long.
    std::string text;
    for (int i = 0; i < lines; ++i) {
        text += word + " " + std::to_string(i) + ": " + std::string(90, 'x') + "\n";
    }
    return text;
}

// Both languages are filled with the same number of rows and differ only in the leading word, so a
// check can tell from a block's first characters which language is shown. SupportedVersions keeps
// its default value unless versions are asked for.
AddonTextFill TextFill(int lines, bool withVersions) {
    AddonTextFill fill;
    fill.Description = {{SystemLanguage::English, LongText("Line", lines)},
                        {SystemLanguage::Indonesian, LongText("Baris", lines)}};
    if (withVersions) {
        fill.SupportedVersions = std::vector<LocalizedString>{
            {SystemLanguage::English, "Works with 1.20 and 1.21"},
            {SystemLanguage::Indonesian, "Berfungsi di 1.20 dan 1.21"}};
    }
    return fill;
}

// Gives each test a fresh scene with the pools of the three kinds of page involved. Tests act
// through Open, Close and Tap, then read the result back from the scene by object name, so
// renaming an object such as "DescriptionScroll" or "RewardButton" in a view template breaks them.
class AddonPageTest : public testing::LanguageFixture, protected engine::testing::PointerGestures {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        world = std::make_unique<testing::PagesScene>();
        world->AddPool<AddonPagePool, AddonPageCreator>("AddonPagePool", AddonPageViewTemplate());
        world->AddPool<OpenModPagePool, OpenModPageCreator>("OpenModPagePool",
                                                            OpenModPageViewTemplate());
        world->AddPool<DialogueBoxPool, DialogueBoxCreator>("DialogueBoxPool",
                                                            DialogueBoxViewTemplate());
        world->OpenHost();
        world->Settle();
    }
    // The page was built on the world's stack, so the fixture gives up its page before the world
    // goes. The errors are checked after both, which also catches those reported during
    // destruction. The message with front() is evaluated only when the check fails, so an empty
    // list is never read.
    void TearDown() override {
        page.reset();
        world.reset();
        EXPECT_TRUE(reported.empty()) << reported.front();
        LanguageFixture::TearDown();
    }
    void Frame() override { world->Frame(); }

    // The fixture keeps its own reference to the page, so tests can still ask it things after it
    // has left the stack.
    std::shared_ptr<AddonPage> Open(std::shared_ptr<ScriptedPageRecord> shown) {
        record = shown;
        page = std::make_shared<AddonPage>(world->stack, shown);
        world->stack.ShowPageLast(page);
        world->Settle();
        return page;
    }
    void Close() {
        page->OnEscape();
        world->Settle();
    }

    // The object must exist, as the result of Find is dereferenced unchecked. Tests also come here
    // after Close, to look at the view that the page has given back.
    engine::GameObject& View() { return *world->scene.Find("AddonPage"); }
    AddonPageElementsContainer& Container() {
        return *View().GetComponent<AddonPageElementsContainer>();
    }
    bool SpinnerShown() { return View().Find("DescriptionLoadingElement")->ActiveSelf(); }
    // The description view's shown children after the gallery, by kind and text.
    std::vector<std::string> ShownBlocks() {
        std::vector<std::string> shown;
        engine::GameObject& content = *View().Find("DescriptionScroll")->Find("Content");
        for (std::size_t i = 0; i < content.ChildCount(); ++i) {
            engine::GameObject& child = content.Child(i);
            // The gallery is a child of the same content object, so it is left out to keep the
            // list to text blocks and the spinner row.
            if (!child.ActiveSelf() || child.Name() == "Gallery") {
                continue;
            }
            const auto* text = child.GetComponent<engine::Text>();
            // Twelve characters are enough to tell blocks apart: "<b>Works wit" is the bold tag
            // plus nine letters. A child with no text is listed by its full name, which is how the
            // spinner row appears as "DescriptionLoadingElement".
            shown.push_back(text != nullptr ? text->GetText().substr(0, 12) : child.Name());
        }
        return shown;
    }

    std::unique_ptr<testing::PagesScene> world;
    std::shared_ptr<ScriptedPageRecord> record;
    std::shared_ptr<AddonPage> page;
};

TEST_F(AddonPageTest, AnArrivedTextShowsAtOnceWithTheLabelledVersionsFirst) {
    auto shown = std::make_shared<ScriptedPageRecord>(RewardAdType::InterAd, TextFill(3, true), 0);
    shown->ArriveTextFill();

    Open(shown);

    EXPECT_FALSE(SpinnerShown());
    EXPECT_EQ(ShownBlocks(), (std::vector<std::string>{"<b>Supported", "Line 0: xxxx"}));
    EXPECT_EQ(View().Find("Header")->Find("Title")->GetComponent<engine::Text>()->GetText(),
              "Sky Castle");
    EXPECT_EQ(shown->textRequests, 0);
}

TEST_F(AddonPageTest, ATextOnItsWayShowsTheSpinnerUntilItArrives) {
    auto shown = std::make_shared<ScriptedPageRecord>(RewardAdType::InterAd, TextFill(3, false), 0);
    Open(shown);
    EXPECT_TRUE(SpinnerShown());
    EXPECT_EQ(shown->textRequests, 1);
    // The spinner row has no text component and so counts as one entry here. A second entry would
    // mean that an empty or stale block is shown beside it.
    EXPECT_TRUE(ShownBlocks().size() == 1u) << "only the spinner row";

    shown->ArriveTextFill();
    world->Frames(2);

    EXPECT_FALSE(SpinnerShown());
    EXPECT_EQ(ShownBlocks(), std::vector<std::string>{"Line 0: xxxx"});
}

TEST_F(AddonPageTest, ALongDescriptionIsCutIntoBlocksAtLineEndsInEachLanguage) {
    // The shorter (English) text decides: its length / 800 blocks, here 3 990 / 800 = 4.
    const std::size_t expected = LongText("Line", 40).size() / 800;
    ASSERT_EQ(expected, 4u);
    auto shown =
        std::make_shared<ScriptedPageRecord>(RewardAdType::InterAd, TextFill(40, false), 0);
    shown->ArriveTextFill();
    // Switching before the page opens makes Indonesian the language shown, while the number of
    // blocks must still follow the English text.
    NowLanguage::Instance().SetLanguage(SystemLanguage::Indonesian);

    Open(shown);

    const std::vector<std::string> blocks = ShownBlocks();
    // Stops the test on a wrong count, since front() on an empty vector is undefined.
    ASSERT_EQ(blocks.size(), expected);
    EXPECT_EQ(blocks.front(), "Baris 0: xxx");
    // Every row starts with the word and goes on with 90 x characters, so a cut inside a row would
    // leave a block starting with something other than "Baris ".
    for (const std::string& block : blocks) {
        EXPECT_EQ(block.substr(0, 6), "Baris ") << "a block does not start at a line";
    }
}

TEST_F(AddonPageTest, PicturesLandInTheirOwnPlacesInWhateverOrderTheyArrive) {
    auto shown = std::make_shared<ScriptedPageRecord>(RewardAdType::InterAd, TextFill(2, false), 3);
    shown->ArrivePicture(1);
    Open(shown);
    // Picture 1 was there before the page opened, which leaves 0 and 2 to request.
    EXPECT_EQ(shown->pictureRequests, 2) << "the pictures not there yet are asked for";

    // The last picture comes before the first, so a page that filled places in order of arrival
    // would swap them.
    shown->ArrivePicture(2);
    shown->ArrivePicture(0);
    world->Frames(2);

    const auto& images = Container().Images();
    ASSERT_EQ(images.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(images[i]->Object().GetComponent<engine::Image>()->GetSprite(), shown->Picture(i))
            << i;
    }
}

TEST_F(AddonPageTest, AViewThatShowedMorePicturesReusesThemAndHidesTheRest) {
    auto five = std::make_shared<ScriptedPageRecord>(RewardAdType::InterAd, TextFill(2, false), 5);
    five->picturesArriveWhenAsked = true;
    Open(five);
    // Moves the gallery to its fourth picture, a position that does not exist for the next record
    // with three. The reused view must therefore return to picture 0.
    Container().imagesScrollRect->SetChild(3);
    Close();
    // Unlike the first record, this one leaves its pictures pending, so any sprite found in the
    // first place can only be left over from the earlier page.
    auto three = std::make_shared<ScriptedPageRecord>(RewardAdType::InterAd, TextFill(2, false), 3);

    Open(three);

    const auto& images = Container().Images();
    ASSERT_EQ(images.size(), 5u) << "new pictures were made";
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(images[i]->Object().ActiveSelf(), i < 3) << i;
    }
    EXPECT_EQ(images[0]->Object().GetComponent<engine::Image>()->GetSprite(), nullptr)
        << "a reused picture still shows the last page's sprite";
    EXPECT_EQ(Container().imagesScrollRect->NowChild(), 0);
}

TEST_F(AddonPageTest, LeavingThePageStopsWaitingForTheRecord) {
    auto shown = std::make_shared<ScriptedPageRecord>(RewardAdType::InterAd, TextFill(2, false), 2);
    Open(shown);

    Close();
    shown->ArriveTextFill();
    shown->ArrivePicture(0);
    world->Frames(2);

    // One cancel for the text and one for each of the two pictures, as all three were still
    // pending when the page closed.
    EXPECT_EQ(shown->textCancels, 1);
    EXPECT_EQ(shown->pictureCancels, 2);
    EXPECT_TRUE(ShownBlocks().empty() ||
                ShownBlocks() == std::vector<std::string>{"DescriptionLoadingElement"})
        << "a released view showed the record's text";
}

TEST_F(AddonPageTest, ANewerNameOrTextReplacesTheOneShown) {
    auto shown = std::make_shared<ScriptedPageRecord>(RewardAdType::InterAd, TextFill(2, false), 0);
    shown->ArriveTextFill();
    Open(shown);
    engine::Text& title = *View().Find("Header")->Find("Title")->GetComponent<engine::Text>();
    ASSERT_EQ(title.GetText(), "Sky Castle");

    shown->ArriveNewerName("Sky Castle II");
    shown->ArriveTextFill();
    world->Frames(2);

    EXPECT_EQ(title.GetText(), "Sky Castle II");
    EXPECT_EQ(ShownBlocks(), std::vector<std::string>{"Line 0: xxxx"}) << "the text shown twice";
}

TEST_F(AddonPageTest, ThePagesPartsAndThePreparedFileAreWantedAtOnce) {
    auto shown = std::make_shared<ScriptedPageRecord>(RewardAdType::InterAd, TextFill(2, false), 2);
    Open(shown);
    EXPECT_EQ(shown->priorities.at(AddonPageData::Parts::AddonPage), TransferPriority::Visible);
    EXPECT_FALSE(shown->priorities.contains(AddonPageData::Parts::AddonFile));

    page->StartLoadingAddonAndOpenModPage();

    EXPECT_EQ(shown->priorities.at(AddonPageData::Parts::AddonFile), TransferPriority::Visible);
    EXPECT_EQ(shown->loader.loads, 1);
}

TEST_F(AddonPageTest, AnUnknownUnlockKindStopsTheConstruction) {
    // The cast makes a value that the page does not recognise. The page is never put on the stack,
    // so the exception has to come from the constructor itself.
    auto shown =
        std::make_shared<ScriptedPageRecord>(static_cast<RewardAdType>(2), TextFill(2, false), 0);
    try {
        std::make_shared<AddonPage>(world->stack, shown);
        FAIL() << "an add-on page was built";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unknown RewardAdType");
    }
}

// Where the unlock road ends after a tap on the reward button and, for a rewarded add-on, a tap on
// the video question.
enum class Answer { None, Yes, No, Beside };

// One road through the unlock. Answer::None stands for a kind that asks no question, so Unlock
// stops after the reward button, and opensTheAddon is the expected outcome.
struct UnlockCase {
    const char* name;
    RewardAdType kind;
    Answer answer;
    bool opensTheAddon;
};

// GoogleTest finds this overload by argument type and prints the case's name in messages. Without
// it the struct would be printed as raw bytes.
void PrintTo(const UnlockCase& unlock, std::ostream* out) {
    *out << unlock.name;
}

// The leading :: is needed because plain testing means catalogue::testing inside this namespace.
// WithParamInterface adds only the parameter, as the test base already comes through
// AddonPageTest.
class AddonPageUnlockTest : public AddonPageTest, public ::testing::WithParamInterface<UnlockCase> {
protected:
    void Unlock() {
        engine::GameObject& reward = *View().Find("RewardButton");
        Tap(reward.Transform().WorldRect().Center());
        world->Settle();
        const Answer answer = GetParam().answer;
        if (answer == Answer::None) {
            return;
        }
        // The question opens on the page's own local stack, not on the world's. A failed assertion
        // here leaves only Unlock, and the test body still runs its checks.
        ASSERT_NE(std::dynamic_pointer_cast<DialogueBox>(page->LocalPageStack().Top()), nullptr)
            << "no video question";
        engine::GameObject& box = *world->scene.Find("DialogueBox");
        EXPECT_EQ(box.Find("Text")->GetComponent<engine::Text>()->GetText(),
                  "Watch a short video to unlock this add-on?");
        if (answer == Answer::Beside) {
            // This point has to stay outside the dialogue box. If the box grew to cover it, the
            // case would no longer test a tap beside it.
            Tap({540.0f, 1850.0f});
        } else {
            engine::GameObject& button =
                *box.Find(answer == Answer::Yes ? "YesButton" : "NoButton");
            Tap(button.Transform().WorldRect().Center());
        }
        world->Settle();
    }
};

TEST_P(AddonPageUnlockTest, TheRewardButtonLeadsToTheOpenAddonPage) {
    auto shown = std::make_shared<ScriptedPageRecord>(GetParam().kind, TextFill(2, false), 0);
    Open(shown);

    Unlock();

    // The cast gives null when another page is on top, so one comparison covers both outcomes.
    const auto opened = std::dynamic_pointer_cast<OpenModPage>(world->stack.Top());
    EXPECT_EQ(opened != nullptr, GetParam().opensTheAddon);
    EXPECT_EQ(shown->loader.loads, GetParam().opensTheAddon ? 1 : 0);
    // Holds for all four cases: whatever the answer was, the question must be gone from the local
    // stack.
    EXPECT_EQ(page->LocalPageStack().Count(), 0);
}

// The last argument turns each case's name into the test's suffix, so names must be unique and
// made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    AddonPage, AddonPageUnlockTest,
    ::testing::Values(UnlockCase{"InterAd", RewardAdType::InterAd, Answer::None, true},
                      UnlockCase{"RewardAdYes", RewardAdType::RewardAd, Answer::Yes, true},
                      UnlockCase{"RewardAdNo", RewardAdType::RewardAd, Answer::No, false},
                      UnlockCase{"RewardAdBeside", RewardAdType::RewardAd, Answer::Beside, false}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

}  // namespace
}  // namespace catalogue
