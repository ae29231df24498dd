// The open-add-on page with its shipped view over a scripted loader: progress on the bar and the
// whole-percent label, the ready state, every failure with its result line, retry question and
// system message in both languages, the retry itself, leaving during a load, and the hand-over's
// own failures.

#include "pages/OpenModPage.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/framework/DialogueBox.h"
#include "app/framework/DialogueBoxCreator.h"
#include "app/framework/DialogueBoxPool.h"
#include "app/framework/views/DialogueBoxView.h"
#include "engine/platform/FileOpener.h"
#include "engine/platform/NativeMessageBox.h"
#include "engine/platform/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "loading/AddonOpener.h"
#include "pages/OpenModPageCreator.h"
#include "pages/OpenModPagePool.h"
#include "pages/views/OpenModPageView.h"
#include "prefs/RatingSheetCreator.h"
#include "prefs/RatingSheetPage.h"
#include "prefs/RatingSheetPool.h"
#include "prefs/language/NowLanguage.h"
#include "prefs/views/RatingSheetView.h"
#include "tests/prefs/LanguageFixture.h"
#include "tests/support/Files.h"
#include "tests/support/PagesScene.h"
#include "tests/support/PointerGestures.h"
#include "tests/support/ScriptedFileLoader.h"
#include "tests/support/ZipArchive.h"

namespace catalogue {
namespace {

namespace fs = std::filesystem;
using engine::SystemLanguage;

// One text in both languages the page is tested in. In() picks Indonesian for that one value and
// falls back to English for every other language, so an expectation never lacks a text.
struct Line {
    const char* english;
    const char* indonesian;
    const char* In(SystemLanguage language) const {
        return language == SystemLanguage::Indonesian ? indonesian : english;
    }
};

// The expected texts are written out here rather than read from the app, so a changed translation
// fails a test. The case tables below keep pointers to some of them, which works because they live
// as long as the program.
const Line Waiting{"Preparing your add-on…", "Menyiapkan add-on kamu…"};
const Line Ready{"Your add-on is ready. Open it in Minecraft!",
                 "Add-on kamu siap. Buka di Minecraft!"};
const Line Failed{"The add-on could not be prepared.", "Add-on tidak dapat disiapkan."};
const Line RetryQuestion{"Preparing the add-on failed. Try again?",
                         "Gagal menyiapkan add-on. Coba lagi?"};
const Line NotInstalled{
    "Minecraft is not installed on this device. Install the game first, then open the add-on "
    "again.",
    "Minecraft belum terpasang di perangkat ini. Pasang gamenya dulu, lalu buka add-on lagi."};
const Line NoAccess{
    "The app may not save the add-on file. Check its storage permission and try again.",
    "Aplikasi tidak diizinkan menyimpan file add-on. Periksa izin penyimpanannya, lalu coba "
    "lagi."};
const Line DiskFull{
    "There is not enough free space for the add-on. Free up some space and try again.",
    "Ruang kosong tidak cukup untuk add-on ini. Kosongkan sebagian ruang, lalu coba lagi."};
const Line NoConnection{
    "No connection to the server. Check your internet connection and try again.",
    "Tidak ada koneksi ke server. Periksa koneksi internet kamu, lalu coba lagi."};
const Line Deleted{
    "The add-on file was deleted or moved. Tap Reload to prepare it again.",
    "File add-on telah dihapus atau dipindahkan. Ketuk Muat ulang untuk menyiapkannya lagi."};
const Line ServerFault{"The server cannot deliver the add-on right now. Please try again later.",
                       "Server tidak dapat mengirim add-on saat ini. Silakan coba lagi nanti."};
const Line Unknown{"Something went wrong. Please try again.",
                   "Terjadi kesalahan. Silakan coba lagi."};

// Holds a scene with the pools the page needs, the scripted loader and the page itself. A test
// calls Open(), drives the loader with Progress() and End(), then reads the view, the page stacks
// and the recorded message boxes.
class OpenModPageTest : public testing::LanguageFixture,
                        protected engine::testing::PointerGestures {
protected:
    void SetUp() override {
        LanguageFixture::SetUp();
        world = std::make_unique<testing::PagesScene>();
        world->AddPool<OpenModPagePool, OpenModPageCreator>("OpenModPagePool",
                                                            OpenModPageViewTemplate());
        world->AddPool<DialogueBoxPool, DialogueBoxCreator>("DialogueBoxPool",
                                                            DialogueBoxViewTemplate());
        world->AddPool<RatingSheetPool, RatingSheetCreator>("RatingSheetPool",
                                                            RatingSheetViewTemplate());
        // System messages are recorded instead of shown, so tests can compare their exact text and
        // number. The handler keeps a pointer to this fixture, which is why TearDown has to remove
        // it.
        engine::NativeMessageBox::SetHandler(
            [this](const engine::NativeMessageBox::Request& box) { boxes.push_back(box.message); });
        world->OpenHost();
        world->Settle();
    }
    void TearDown() override {
        // The page was built on the stack that belongs to the scene, so the fixture lets go of it
        // before the scene is destroyed.
        page.reset();
        world.reset();
        // The handlers and the game data folder are static and would carry over into the next
        // test, so all three are put back here, whether or not this test changed them.
        engine::NativeMessageBox::SetHandler({});
        engine::FileOpener::SetHandler({});
        AddonOpener::SetGameDataFolder(AddonOpener::DefaultGameDataFolder);
        // An error report nobody expected fails the test. A test that provokes one has to check it
        // and clear the list itself, as the OpenerFails case does. The call to front() runs only
        // when the check has failed, so it never meets an empty list.
        EXPECT_TRUE(reported.empty()) << reported.front();
        LanguageFixture::TearDown();
    }
    void Frame() override { world->Frame(); }

    // What an opener does: build the page, push it, start the loader.
    void Open() {
        // The page is built and on the stack before Load() runs, so it is there to hear whatever
        // the loader reports from its start on.
        page = std::make_shared<OpenModPage>(world->stack, loader);
        world->stack.ShowPageLast(page);
        loader.Load();
        world->Settle();
    }

    // Looks the view up by name and dereferences the result unchecked, so a page must have been
    // opened first. The view is still found after its page has been closed, which the test for
    // leaving during a load relies on.
    engine::GameObject& View() { return *world->scene.Find("OpenModPage"); }
    std::string ResultLine() {
        return View().Find("ResultText")->GetComponent<engine::Text>()->GetText();
    }
    std::string Percents() {
        return View().Find("PercentsText")->GetComponent<engine::Text>()->GetText();
    }
    float Bar() { return View().Find("LoadingBar")->GetComponent<engine::Slider>()->Value(); }
    engine::Button& PageButton(const char* name) {
        return *View().Find(name)->GetComponent<engine::Button>();
    }
    // The retry question sits on the page's own local stack, not on the main one. The result is
    // null when something else is on top there.
    std::shared_ptr<DialogueBox> Retry() {
        return std::dynamic_pointer_cast<DialogueBox>(page->LocalPageStack().Top());
    }
    // Reads the text from the scene object, not from the dialogue page, and needs the question to
    // be on screen. Check Retry() first.
    std::string RetryText() {
        return world->scene.Find("DialogueBox")
            ->Find("Text")
            ->GetComponent<engine::Text>()
            ->GetText();
    }
    // Presses the middle of the object through pointer input rather than calling its handler, then
    // lets the scene settle so that pages opened or closed by the tap are in place before the test
    // looks.
    void TapOn(engine::GameObject& object) {
        Tap(object.Transform().WorldRect().Center());
        world->Settle();
    }

    std::unique_ptr<testing::PagesScene> world;
    testing::ScriptedFileLoader loader;
    // Shared with the stack, so a test can still ask IsDisposed() after the stack has dropped the
    // page.
    std::shared_ptr<OpenModPage> page;
    // The text of each system message in the order shown. Comparing the whole list also proves
    // that no second box came up.
    std::vector<std::string> boxes;
};

TEST_F(OpenModPageTest, ProgressMovesTheBarAndTheWholePercentLabel) {
    Open();
    EXPECT_EQ(ResultLine(), Waiting.english);
    EXPECT_FALSE(PageButton("OpenAddonButton").IsInteractable());
    EXPECT_EQ(Percents(), "0 %");

    // Each value is checked right after Progress(), with no frame in between, so bar and label
    // must change within the call. 7 gives 0.07 on the bar and "7 %" on the label.
    for (int percent : {7, 45, 99}) {
        loader.Progress(percent);
        EXPECT_FLOAT_EQ(Bar(), percent / 100.0f);
        EXPECT_EQ(Percents(), std::to_string(percent) + " %");
    }
}

TEST_F(OpenModPageTest, TheLabelIsWrittenOnlyWhenThePercentChanges) {
    Open();
    loader.Progress(45);
    auto* label = View().Find("PercentsText")->GetComponent<engine::Text>();
    // A foreign text serves as a marker: it survives a second 45, since nothing is written for an
    // unchanged percent, and disappears with 46.
    label->SetText("written by someone else");

    loader.Progress(45);
    EXPECT_EQ(label->GetText(), "written by someone else");
    loader.Progress(46);
    EXPECT_EQ(label->GetText(), "46 %");
}

TEST_F(OpenModPageTest, SuccessShowsTheReadyFileAndLetsItOpen) {
    Open();
    loader.Progress(60);
    loader.End(LoadResult::Success);
    world->Settle();

    EXPECT_EQ(ResultLine(), Ready.english);
    // The last progress was 60, so it is the end of the load that fills the bar and the label, not
    // a progress call.
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Percents(), "100 %");
    EXPECT_TRUE(PageButton("OpenAddonButton").IsInteractable());
    EXPECT_EQ(page->LocalPageStack().Count(), 0);
    EXPECT_TRUE(boxes.empty());
}

// One way a load can fail, in one language, with the system message expected for it.
struct FailureCase {
    LoadResult result;
    SystemLanguage language;
    // None for a failure that needs no explaining.
    const Line* message;
};

// GoogleTest finds this overload through the namespace of the type and prints it for a failed case
// instead of the raw bytes of the struct.
void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << LoadResultName(failure.result)
         << (failure.language == SystemLanguage::Indonesian ? " in Indonesian" : " in English");
}

// The base is already a test fixture, so only the parameter interface is added. TestWithParam
// would bring in a second Test base.
class OpenModPageFailureTest : public OpenModPageTest,
                               public ::testing::WithParamInterface<FailureCase> {};

TEST_P(OpenModPageFailureTest, ShowsTheFailureAsksToRetryAndExplainsIt) {
    const FailureCase& failure = GetParam();
    // The language is set before the page opens, so that the page, the question and the message
    // all get their text in it.
    NowLanguage::Instance().SetLanguage(failure.language);
    Open();
    loader.Progress(30);

    loader.End(failure.result);
    world->Settle();

    EXPECT_EQ(ResultLine(), Failed.In(failure.language));
    // A failed load fills the bar too, here from 30 to 100 percent. A full bar therefore does not
    // mean success; the result line and the open button tell the two apart.
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Percents(), "100 %");
    EXPECT_FALSE(PageButton("OpenAddonButton").IsInteractable());
    // Stops the test here if there is no question, because RetryText() would dereference a missing
    // object.
    ASSERT_NE(Retry(), nullptr) << "no retry question";
    EXPECT_EQ(RetryText(), RetryQuestion.In(failure.language));
    if (failure.message == nullptr) {
        EXPECT_TRUE(boxes.empty()) << boxes.front();
    } else {
        EXPECT_EQ(boxes, std::vector<std::string>{failure.message->In(failure.language)});
    }
}

// Crosses the six failures with the two languages, which makes twelve cases. A new failing
// LoadResult needs one more row here, with nullptr if it should bring no system message.
std::vector<FailureCase> FailureCases() {
    const std::pair<LoadResult, const Line*> failures[] = {
        {LoadResult::Cancel, nullptr},
        {LoadResult::DiskFull, &DiskFull},
        {LoadResult::NoAccess, &NoAccess},
        {LoadResult::InternalError, &ServerFault},
        {LoadResult::ConnectionError, &NoConnection},
        {LoadResult::UnknownError, &Unknown},
    };
    std::vector<FailureCase> cases;
    for (SystemLanguage language : {SystemLanguage::English, SystemLanguage::Indonesian}) {
        for (const auto& [result, message] : failures) {
            cases.push_back({result, language, message});
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(OpenModPage, OpenModPageFailureTest, ::testing::ValuesIn(FailureCases()),
                         [](const auto& testInfo) {
                             // Test names within a suite must be unique. Each result occurs once
                             // per language, so the language has to be part of the name.
                             return std::string(LoadResultName(testInfo.param.result)) +
                                    (testInfo.param.language == SystemLanguage::Indonesian
                                         ? "Indonesian"
                                         : "English");
                         });

TEST_F(OpenModPageTest, YesToTheRetryLoadsAgainAndThePageWaitsOnceMore) {
    Open();
    loader.End(LoadResult::ConnectionError);
    world->Settle();

    TapOn(*world->scene.Find("DialogueBox")->Find("YesButton"));

    // One load from Open() and one from the retry. The page is not replaced: the same object is on
    // top again and back in its waiting state.
    EXPECT_EQ(loader.loads, 2);
    EXPECT_EQ(page->LocalPageStack().Count(), 0);
    EXPECT_EQ(world->stack.Top(), page);
    EXPECT_EQ(ResultLine(), Waiting.english);
    EXPECT_EQ(Percents(), "0 %");
}

TEST_F(OpenModPageTest, NoToTheRetryClosesThePageToo) {
    Open();
    loader.End(LoadResult::DiskFull);
    world->Settle();

    TapOn(*world->scene.Find("DialogueBox")->Find("NoButton"));

    EXPECT_EQ(loader.loads, 1);
    // Only the host page from SetUp remains, so the answer closed both the question and the page
    // below it.
    EXPECT_EQ(world->stack.Count(), 1) << "the open-add-on page stayed";
    EXPECT_TRUE(page->IsDisposed());
}

TEST_F(OpenModPageTest, ReloadStartsTheLoaderInAnyState) {
    Open();
    TapOn(PageButton("ReloadButton").Object());
    // The page passes each tap on without looking at the state of the load, so the count rises
    // from 1 to 2 here and to 3 after the failure.
    EXPECT_EQ(loader.loads, 2) << "asked again while loading; the loader ignores it";
    loader.End(LoadResult::UnknownError);
    world->Settle();
    world->stack.Top()->OnEscape();  // the back key closes the retry question first
    world->Settle();

    TapOn(PageButton("ReloadButton").Object());

    EXPECT_EQ(loader.loads, 3);
    EXPECT_EQ(ResultLine(), Waiting.english);
}

TEST_F(OpenModPageTest, LeavingDuringTheLoadCancelsItAndHearsNothingMore) {
    Open();
    loader.Progress(20);

    TapOn(PageButton("BackButton").Object());
    ASSERT_TRUE(page->IsDisposed());
    // The loader reports its cancellation only after the page is gone. A page still listening
    // would treat it as a failed load and ask to retry.
    loader.End(LoadResult::Cancel);
    world->Settle();

    EXPECT_EQ(loader.cancels, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(View().ActiveSelf()) << "the released view was shown again";
    EXPECT_EQ(world->scene.Find("DialogueBox"), nullptr) << "a retry question came up";
}

TEST_F(OpenModPageTest, ALoaderThatHasFinishedShowsTheReadyFileAtOnce) {
    // Set before Open(), and the test never calls End(), so the ready state has to come from the
    // start of the load alone.
    loader.isLoaded = true;
    Open();

    EXPECT_EQ(loader.loads, 1);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    EXPECT_EQ(Percents(), "100 %");
    EXPECT_EQ(ResultLine(), Ready.english);
    EXPECT_TRUE(PageButton("OpenAddonButton").IsInteractable());
}

TEST_F(OpenModPageTest, RateUsAsksForARating) {
    Open();
    TapOn(PageButton("RateUsButton").Object());
    // The rating sheet goes on the main stack, unlike the retry question, which goes on the page's
    // local one.
    EXPECT_NE(std::dynamic_pointer_cast<RatingSheetPage>(PageStack::MainPageStack().Top()),
              nullptr);
}

// How the hand-over of a ready file goes.
enum class HandOver { Opens, FileGone, GameMissing, OpenerFails };

// One outcome of tapping the open button. The name becomes the test name, and a null message means
// that no system message may appear.
struct HandOverCase {
    const char* name;
    HandOver handOver;
    const Line* message;
};

void PrintTo(const HandOverCase& handOver, std::ostream* out) {
    *out << handOver.name;
}

class OpenModPageHandOverTest : public OpenModPageTest,
                                public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(OpenModPageHandOverTest, TheOpenButtonExplainsAFailedHandOver) {
    // The add-on file and the game folder really exist on disk, so a case can make the hand-over
    // fail by removing one of them.
    const fs::path file = engine::Paths::PersistentDataPath() / "addons" / "castle.mcaddon";
    testfiles::WriteFile(file, testfiles::ZipArchive());
    const fs::path game = engine::Paths::PersistentDataPath() / "game";
    fs::create_directories(game);
    AddonOpener::SetGameDataFolder(game);
    std::vector<fs::path> handed;
    // Stands in for the system's opener: it notes the path it was given and reports failure only
    // in the OpenerFails case.
    engine::FileOpener::SetHandler([&](const fs::path& path) {
        handed.push_back(path);
        return engine::FileOpener::Result{GetParam().handOver == HandOver::OpenerFails
                                              ? engine::FileOpener::Outcome::Failed
                                              : engine::FileOpener::Outcome::Opened,
                                          "scripted"};
    });
    loader.path = file;
    Open();
    loader.End(LoadResult::Success);
    world->Settle();
    // Removed only after the page has shown the file as ready, so the loss can come to light no
    // earlier than the tap.
    if (GetParam().handOver == HandOver::FileGone) {
        fs::remove(file);
    } else if (GetParam().handOver == HandOver::GameMissing) {
        fs::remove_all(game);
    }

    TapOn(PageButton("OpenAddonButton").Object());
    // The hand-over may finish some frames after the tap, so frames run until a path or a message
    // arrives. The limit of 2000 rounds, each at least a millisecond long, turns a hand-over that
    // never ends into failed checks instead of a hang.
    for (int i = 0; i < 2000 && handed.empty() && boxes.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        world->Frame();
    }
    // In the OpenerFails case the loop can stop as soon as the path is handed over, before the
    // message is up. These frames give the outcome time to reach the page.
    world->Frames(2);

    if (GetParam().message == nullptr) {
        EXPECT_TRUE(boxes.empty()) << boxes.front();
        // The opener is expected to receive the resolved path, so the plain one is made canonical
        // before comparing. That needs the file to exist, which it does in this case.
        EXPECT_EQ(handed, std::vector<fs::path>{fs::canonical(file)});
    } else {
        EXPECT_EQ(boxes, std::vector<std::string>{GetParam().message->english});
    }
    EXPECT_EQ(PageButton("OpenAddonButton").IsInteractable(),
              GetParam().handOver != HandOver::FileGone)
        << "the open button stays off only while the file is missing";
    if (GetParam().handOver == HandOver::OpenerFails) {
        // This failure is also reported as an error, exactly once. Clearing the list keeps
        // TearDown from failing the test for it.
        EXPECT_EQ(reported.size(), 1u);
        reported.clear();
    }
    // The folders lie in the persistent data path and would outlast the test. Removing a folder
    // that is already gone, as in the GameMissing case, is no error.
    fs::remove_all(engine::Paths::PersistentDataPath() / "addons");
    fs::remove_all(game);
}

INSTANTIATE_TEST_SUITE_P(
    OpenModPage, OpenModPageHandOverTest,
    ::testing::Values(HandOverCase{"Opens", HandOver::Opens, nullptr},
                      HandOverCase{"FileGone", HandOver::FileGone, &Deleted},
                      HandOverCase{"GameMissing", HandOver::GameMissing, &NotInstalled},
                      HandOverCase{"OpenerFails", HandOver::OpenerFails, &Unknown}),
    [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(OpenModPageTest, AViewWithoutAPercentLabelMovesOnlyItsBar) {
    // Added on top of the pool from SetUp. The page has to take its view from this one, or the
    // search for "Unused" at the end would find nothing.
    world->AddPool<OpenModPagePool, OpenModPageCreator>(
        "BarOnlyPool", [](engine::Scene& scene, engine::GameObject* parent) -> engine::GameObject& {
            engine::GameObject& view = scene.Instantiate(OpenModPageViewTemplate(), parent);
            // The label is taken from the page by clearing the reference, and renamed so that a
            // search by its old name fails as well. The object itself stays, to show whether
            // anybody writes to it.
            view.GetComponent<OpenModPageElementsContainer>()->loadingBarPercentsText = nullptr;
            view.Find("PercentsText")->SetName("Unused");
            return view;
        });
    Open();

    loader.Progress(50);
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    loader.End(LoadResult::Success);
    EXPECT_FLOAT_EQ(Bar(), 1.0f);
    // Still the text it had at the start, although the bar has gone through 50 to 100 percent.
    EXPECT_EQ(View().Find("Unused")->GetComponent<engine::Text>()->GetText(), "0 %");
}

}  // namespace
}  // namespace catalogue
