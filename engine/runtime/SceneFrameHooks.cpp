/*
 * Registers four callbacks on the frame loop that run pointer, focus, tween, layout and contact
 * work around the scene's update. Those that need the scene capture it by reference, so it must
 * outlive the loop's use of them.
 */
#include "engine/runtime/SceneFrameHooks.h"

#include "engine/core/Time.h"
#include "engine/physics/ContactWorld.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine {

void InstallSceneFrameHooks(FrameLoop& loop, Scene& scene) {
    loop.AddHook(FramePhase::BeforeUpdate, [&scene] {
        EventSystem::Instance().Process(scene);
        KeyboardFocus::Instance().Process(scene);
    });
    loop.AddHook(FramePhase::AfterUpdate, [] {
        TweenManager::Instance().Tick(Time::DeltaTime(), Time::UnscaledDeltaTime());
    });
    loop.AddHook(FramePhase::BeforeRender, [] { LayoutRebuilder::RebuildDirty(); });
    // After layout, so contacts see where rectangles really are this frame.
    loop.AddHook(FramePhase::BeforeRender, [&scene] {
        // Steps contacts if the lookup finds a contact world for this scene, and otherwise does
        // nothing.
        if (ContactWorld* contacts = ContactWorld::Existing(scene)) {
            contacts->Step();
        }
    });
}

}  // namespace engine
