#pragma once

namespace catalogue {

// How soon a download is wanted: what the page on screen shows before what may be needed later.

enum class TransferPriority {
    // A preview on screen, the open add-on page's texts and pictures, the add-on file prepared.
    Visible = 0,
    // Anything fetched ahead of need.
    Prefetch = 1,
};

}  // namespace catalogue
