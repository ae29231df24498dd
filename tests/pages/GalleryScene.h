/*
 * Builds the gallery and moves its clock, so that tests can swipe it and read where its content
 * comes to rest. Build has to run first, because it fills the pointers that the helpers use. The
 * gestures advance the scene through the overridden Frame, in which pointer events come before the
 * update and layout before rendering. Picture positions rest on one fixed width that the gallery,
 * its pictures and PositionShowing share.
 */
#pragma once
// A horizontal picture gallery (scroll view with a snapping FixedScrollRect, pictures in a row
// that sizes the content) on a canvas of the design screen, optionally inside a vertical page
// scroll view with a LinkedScrollRect on the gallery. Frames route the pointer, run the scene and
// lay out at 60 frames per second.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutOverride.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiFactory.h"
#include "pages/FixedScrollRect.h"
#include "pages/LinkedScrollRect.h"
#include "pages/OnRectTransformSizeChangedNotifier.h"
#include "tests/support/PointerGestures.h"

namespace catalogue::testing {

enum class Nesting { Alone, InsidePage };
// Which of the two drag-handling components comes first on the gallery's object.
enum class LinkOrder { ScrollViewFirst, LinkFirst };

inline const char* NameOf(LinkOrder order) {
    return order == LinkOrder::LinkFirst ? "LinkFirst" : "ScrollViewFirst";
}

// Lets GoogleTest show the order by name in its messages instead of as a number.
inline void PrintTo(LinkOrder order, std::ostream* out) {
    *out << NameOf(order);
}

class GalleryScene : public ::testing::Test, protected engine::testing::PointerGestures {
protected:
    static constexpr float FrameSeconds = 1.0f / 60.0f;
    static constexpr float Width = 1000.0f;
    static constexpr float Height = 600.0f;
    // The gallery's centre in UI space (y-up) on the 1080 x 1920 design screen.
    static constexpr engine::Vector2 Centre{540.0f, 1920.0f - 500.0f};

    void SetUp() override {
        // Input, clock, screen size and drag threshold are shared across the process, so they are
        // set again for each test.
        engine::Input::Reset();
        engine::Time::Reset();
        engine::Canvas::SetScreenSize({1080.0f, 1920.0f});
        engine::EventSystem::Instance().SetDragThreshold(10.0f);
        loop.AddHook(engine::FramePhase::BeforeUpdate,
                     [this] { engine::EventSystem::Instance().Process(scene); });
        loop.AddHook(engine::FramePhase::BeforeRender,
                     [] { engine::LayoutRebuilder::RebuildDirty(); });
        canvas.AddComponent<engine::Canvas>();
    }
    void TearDown() override { engine::Input::Reset(); }

    // Creates the objects from the outside in and adds the components last, so that the content
    // and its pictures exist when the gallery is initialised. The order argument matters just for
    // a gallery inside a page, since a gallery alone gets no link.
    void Build(int pictures, Nesting nesting = Nesting::Alone,
               LinkOrder order = LinkOrder::ScrollViewFirst) {
        engine::GameObject* parent = &canvas;
        if (nesting == Nesting::InsidePage) {
            engine::GameObject& pageObject = scene.CreateObject("Page", &canvas);
            engine::Stretch(pageObject.Transform());
            pageObject.AddComponent<engine::Image>()->SetColor(engine::Color::Clear());
            engine::GameObject& pageContentObject = scene.CreateObject("Content", &pageObject);
            pageContent = &pageContentObject.Transform();
            // The content is tied to the top edge and takes the page's width, as its size delta in
            // x is 0. Its height of 4000 exceeds the 1920 of the screen, which gives the page room
            // to scroll.
            pageContent->SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
            pageContent->SetPivot({0.5f, 1.0f});
            pageContent->SetSizeDelta({0.0f, 4000.0f});
            page = pageObject.AddComponent<engine::ScrollRect>();
            page->SetHorizontal(false);
            page->SetContent(pageContent);
            parent = &pageContentObject;
        }
        engine::GameObject& galleryObject = scene.CreateObject("Gallery", parent);
        // These numbers fix Centre: 40 + 1000 / 2 is 540, and 200 + 600 / 2 is 500 from the top.
        // Moving or resizing the gallery means changing Centre as well.
        engine::PlaceTopLeft(galleryObject.Transform(), 40.0f, 200.0f, Width, Height);
        galleryObject.AddComponent<engine::Image>()->SetColor(engine::Color::Clear());

        engine::GameObject& contentObject = scene.CreateObject("Content", &galleryObject);
        content = &contentObject.Transform();
        // Anchors and pivot at the top left make the content grow to the right, so x = 0 shows the
        // first picture whatever the width of the row.
        content->SetAnchors({0.0f, 1.0f}, {0.0f, 1.0f});
        content->SetPivot({0.0f, 1.0f});
        content->SetSizeDelta({0.0f, Height});
        auto* row = contentObject.AddComponent<engine::HorizontalLayoutGroup>();
        // Without forced expansion each picture keeps its preferred width, and the fitter then
        // makes the content as wide as the whole row.
        row->SetChildForceExpandWidth(false);
        contentObject.AddComponent<engine::ContentSizeFitter>()->SetHorizontalFit(
            engine::ContentSizeFitter::FitMode::PreferredSize);
        // FixedScrollRect throws from Initialize when the content has no such notifier, so it must
        // be added before that call.
        contentObject.AddComponent<OnRectTransformSizeChangedNotifier>();
        for (int i = 0; i < pictures; ++i) {
            AddPicture();
        }

        if (nesting == Nesting::InsidePage && order == LinkOrder::LinkFirst) {
            link = galleryObject.AddComponent<LinkedScrollRect>();
        }
        gallery = galleryObject.AddComponent<engine::ScrollRect>();
        gallery->SetVertical(false);
        // With inertia off and movement unrestricted, the scroll view neither glides on nor
        // springs back by itself, so movement after a release comes from the snapping.
        gallery->SetInertia(false);
        gallery->SetMovementType(engine::ScrollRect::MovementType::Unrestricted);
        gallery->SetContent(content);
        fixed = galleryObject.AddComponent<FixedScrollRect>();
        if (nesting == Nesting::InsidePage && order == LinkOrder::ScrollViewFirst) {
            link = galleryObject.AddComponent<LinkedScrollRect>();
        }
        // The two frames give the layout time to size the content and the gallery time to react
        // before a test begins.
        fixed->Initialize();
        Frames(2);
    }

    // Needs the content that Build creates, and can be called later to grow the row. The name
    // comes from the child count, so the first picture is Picture0.
    engine::GameObject& AddPicture() {
        engine::GameObject& picture = scene.CreateObject(
            "Picture" + std::to_string(content->Object().ChildCount()), &content->Object());
        picture.AddComponent<engine::Image>();
        auto* size = picture.AddComponent<engine::LayoutOverride>();
        size->SetPreferredWidth(Width);
        size->SetPreferredHeight(Height);
        return picture;
    }

    // The content position that shows picture `index` (pictures are one gallery width apart).
    static engine::Vector2 PositionShowing(int index) {
        // Content moves left to show later pictures, so index 2 lies at x = -2000.
        return {-Width * static_cast<float>(index), 0.0f};
    }

    // A drag from the gallery's centre by `travel`, in `steps` pointer moves.
    void DragBy(engine::Vector2 travel, int steps = 6) {
        Press(Centre);
        for (int i = 1; i <= steps; ++i) {
            // Each position is worked out from the start, so rounding does not add up. A travel of
            // -15 in six moves advances by 2.5 at a time and is at -12.5 on the fifth, past the
            // drag threshold.
            MoveTo(Centre + travel * (static_cast<float>(i) / static_cast<float>(steps)));
        }
        Release(Centre + travel);
    }

    // Frames until the glide has ended; false when it runs on past two seconds.
    bool SettleGlide() {
        // The state is read before each frame, so a gallery already at rest returns at once
        // without advancing the clock.
        for (int i = 0; i < 120; ++i) {
            if (!fixed->IsGliding()) {
                return true;
            }
            Frame();
        }
        return !fixed->IsGliding();
    }

    // Input advances after the step, so a pointer change made beforehand is still current while
    // that step handles events.
    void Frame() override {
        loop.Step(FrameSeconds);
        engine::Input::BeginFrame();
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            Frame();
        }
    }

    // The scene is declared first because the loop and the canvas are initialised from it.
    engine::Scene scene;
    engine::FrameLoop loop{scene};
    engine::GameObject& canvas = scene.CreateObject("Canvas");
    // The page and its content stay null for a gallery that stands alone, as does the link.
    engine::ScrollRect* page = nullptr;
    engine::RectTransform* pageContent = nullptr;
    engine::ScrollRect* gallery = nullptr;
    engine::RectTransform* content = nullptr;
    FixedScrollRect* fixed = nullptr;
    LinkedScrollRect* link = nullptr;
};

}  // namespace catalogue::testing
