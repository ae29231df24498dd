#pragma once
// Who a drag that started on a nested scroll view belongs to: not decided yet, the nested view
// itself, or the scroll view around it.

namespace catalogue {

enum class NowScrollRectDragging { Undetected = 0, This = 1, Linked = 2 };

}  // namespace catalogue
