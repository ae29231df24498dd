#pragma once
// Layout runs only when something changed: widgets mark their rectangle dirty, and once per frame
// (before drawing) every dirty layout root is rebuilt, parents before children. An immediate
// rebuild is there for code that must read sizes in the same frame. Main thread only.

namespace engine {

class RectTransform;
class Scene;

class LayoutRebuilder {
public:
    // Marks the nearest enclosing layout root of `rect` for rebuild.
    static void MarkLayoutForRebuild(RectTransform& rect);
    static void ForceRebuildLayoutImmediate(RectTransform& rect);
    // Rebuilds everything marked since the last call; the frame loop calls it before drawing.
    static void RebuildDirty();
};

}  // namespace engine
