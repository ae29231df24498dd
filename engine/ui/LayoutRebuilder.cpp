#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/UnhandledExceptions.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {
namespace {

// Roots marked since the last pass. During a pass, roots already listed (done or not) are not
// listed again, so sizes set by the pass itself never schedule more work; roots newly marked by
// the pass are appended and rebuilt in the same pass.
struct RebuildQueue {
    std::vector<WeakRef<GameObject>> roots;
    std::vector<const GameObject*> rebuildingNow;  // immediate rebuilds in progress
    bool inPass = false;
};

RebuildQueue& Queue() {
    static RebuildQueue queue;
    return queue;
}

template <class Interface>
std::vector<Interface*> ActiveComponents(const GameObject& object) {
    std::vector<Interface*> found;
    for (Component* component : object.GetComponents<Component>()) {
        if (auto* match = dynamic_cast<Interface*>(component);
            match && component->IsActiveAndEnabled()) {
            found.push_back(match);
        }
    }
    return found;
}

bool HasActiveLayoutGroup(const GameObject& object) {
    for (const Component* component : object.GetComponents<Component>()) {
        if (dynamic_cast<const LayoutGroup*>(component) && component->IsActiveAndEnabled()) {
            return true;
        }
    }
    return false;
}

int Depth(const GameObject& object) {
    int depth = 0;
    for (const GameObject* parent = object.Parent(); parent; parent = parent->Parent()) {
        ++depth;
    }
    return depth;
}

enum class Pass { Horizontal, Vertical };

// Children before parents: a parent's sizes are built from its children's.
void CalculateLayout(const GameObject& object, Pass pass) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const std::vector<ILayoutElement*> elements = ActiveComponents<ILayoutElement>(object);
    // Below an object without layout elements or controllers, layouts are roots of their own.
    // ControlLayout descends through every object with a controller, so this pass must too:
    // groups below place the children listed here, not those of an earlier pass.
    if (elements.empty() && ActiveComponents<ILayoutController>(object).empty()) {
        return;
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        CalculateLayout(object.Child(i), pass);
    }
    for (ILayoutElement* element : elements) {
        if (pass == Pass::Horizontal) {
            element->CalculateLayoutInputHorizontal();
        } else {
            element->CalculateLayoutInputVertical();
        }
    }
}

// Parents before children: children are placed inside their parent's final rectangle. Controllers
// that size their own object run before groups that place children within it.
void ControlLayout(const GameObject& object, Pass pass) {
    if (!object.ActiveInHierarchy()) {
        return;
    }
    const std::vector<ILayoutController*> controllers = ActiveComponents<ILayoutController>(object);
    if (controllers.empty()) {
        return;
    }
    auto apply = [pass](ILayoutController& controller) {
        if (pass == Pass::Horizontal) {
            controller.SetLayoutHorizontal();
        } else {
            controller.SetLayoutVertical();
        }
    };
    for (ILayoutController* controller : controllers) {
        if (!dynamic_cast<LayoutGroup*>(controller)) {
            apply(*controller);
        }
    }
    for (ILayoutController* controller : controllers) {
        if (dynamic_cast<LayoutGroup*>(controller)) {
            apply(*controller);
        }
    }
    for (std::size_t i = 0; i < object.ChildCount(); ++i) {
        ControlLayout(object.Child(i), pass);
    }
}

// Width first, so that heights (of wrapped text, say) can depend on the widths just set.
void Rebuild(const GameObject& root) {
    CalculateLayout(root, Pass::Horizontal);
    ControlLayout(root, Pass::Horizontal);
    CalculateLayout(root, Pass::Vertical);
    ControlLayout(root, Pass::Vertical);
}

bool IsListed(const RebuildQueue& queue, const GameObject& root) {
    return std::find(queue.rebuildingNow.begin(), queue.rebuildingNow.end(), &root) !=
               queue.rebuildingNow.end() ||
           std::any_of(
               queue.roots.begin(), queue.roots.end(),
               [&root](const WeakRef<GameObject>& listed) { return listed.Get() == &root; });
}

}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    RectTransform* root = &rect;
    for (RectTransform* parent = root->Parent(); parent && HasActiveLayoutGroup(parent->Object());
         parent = parent->Parent()) {
        root = parent;
    }
    if (root == &rect && ActiveComponents<ILayoutController>(rect.Object()).empty()) {
        return;
    }
    RebuildQueue& queue = Queue();
    if (!IsListed(queue, root->Object())) {
        queue.roots.emplace_back(&root->Object());
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& rect) {
    struct Listing {
        std::vector<const GameObject*>& list;
        ~Listing() { list.pop_back(); }
    };
    RebuildQueue& queue = Queue();
    queue.rebuildingNow.push_back(&rect.Object());
    Listing listing{queue.rebuildingNow};
    Rebuild(rect.Object());
}

void LayoutRebuilder::RebuildDirty() {
    RebuildQueue& queue = Queue();
    if (queue.inPass || queue.roots.empty()) {
        return;
    }
    queue.inPass = true;
    std::stable_sort(queue.roots.begin(), queue.roots.end(),
                     [](const WeakRef<GameObject>& a, const WeakRef<GameObject>& b) {
                         const GameObject* left = a.Get();
                         const GameObject* right = b.Get();
                         return (left ? Depth(*left) : 0) < (right ? Depth(*right) : 0);
                     });
    // Indexing, not iterators: rebuilding may append roots.
    for (std::size_t i = 0; i < queue.roots.size(); ++i) {
        const GameObject* root = queue.roots[i].Get();
        if (!root || root->IsDestroyed() || !root->ActiveInHierarchy()) {
            continue;
        }
        try {
            Rebuild(*root);
        } catch (...) {
            UnhandledExceptions::ReportCurrent();
        }
    }
    queue.roots.clear();
    queue.inPass = false;
}

}  // namespace engine
