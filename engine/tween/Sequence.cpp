/*
 * Builds a timeline by forwarding each chained call to the SequenceNode behind the handle, which
 * holds the entries and their times. Append calls place at the node's current end, Join at its
 * last insert time, Insert calls at a given time. On an empty handle the builders do nothing and
 * still return the handle.
 */
#include "engine/tween/Sequence.h"

#include <memory>

#include "engine/tween/SequenceNode.h"
#include "engine/tween/TweenManager.h"

namespace engine {

Sequence Sequence::Create() {
    auto node = std::make_shared<SequenceNode>();
    // Add takes a copy of the pointer, so it must come before the move below empties `node`.
    TweenManager::Instance().Add(node);
    return Sequence(std::move(node));
}

SequenceNode* Sequence::Node() const {
    // The downcast relies on Create storing a SequenceNode.
    return static_cast<SequenceNode*>(_node.get());
}

float Sequence::Duration() const {
    const SequenceNode* node = Node();
    return node ? static_cast<float>(node->EndTime()) : 0.0f;
}

Sequence& Sequence::Append(const TweenHandle& tween) {
    if (SequenceNode* node = Node()) {
        node->Insert(node->EndTime(), tween._node);
    }
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (SequenceNode* node = Node()) {
        // After a 0.3 s tween, an interval of 0.2 moves the end to 0.5, where the next Append
        // lands.
        node->AppendInterval(seconds);
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    if (SequenceNode* node = Node()) {
        node->InsertCallback(node->EndTime(), std::move(callback));
    }
    return *this;
}

Sequence& Sequence::Join(const TweenHandle& tween) {
    if (SequenceNode* node = Node()) {
        node->Insert(node->LastInsertTime(), tween._node);
    }
    return *this;
}

Sequence& Sequence::Insert(float atTime, const TweenHandle& tween) {
    if (SequenceNode* node = Node()) {
        node->Insert(atTime, tween._node);
    }
    return *this;
}

Sequence& Sequence::InsertCallback(float atTime, std::function<void()> callback) {
    if (SequenceNode* node = Node()) {
        node->InsertCallback(atTime, std::move(callback));
    }
    return *this;
}

}  // namespace engine
