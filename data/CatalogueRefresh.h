#pragma once
// What asking for the catalogue's list again came to: a list that differs from the one shown
// (its records replace the shown ones), the same list, no connection, another failure (the list
// shown stays in both), or nothing at all because an earlier request still runs.

namespace catalogue {

enum class CatalogueRefresh { Changed, Unchanged, Offline, Failed, Busy };

}  // namespace catalogue
