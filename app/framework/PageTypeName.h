#pragma once
// The name of a page's type as a script writes it: "AddonsListPage", without namespaces.

#include <string>

namespace catalogue {

class UIBasePage;

// "none" for no page.
std::string PageTypeName(const UIBasePage* page);

// The type name of the main stack's top page, for scripted runs' `expect page NAME`.
std::string TopPageTypeName();

}  // namespace catalogue
