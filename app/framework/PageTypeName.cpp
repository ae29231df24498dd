/*
 * Turns a page's runtime type into the short name scripts use, by demangling the type name and
 * cutting off its scope. The mangled name stands in when demangling fails.
 */
#include "app/framework/PageTypeName.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "app/framework/PageStack.h"
#include "app/framework/UIBasePage.h"

namespace catalogue {

std::string PageTypeName(const UIBasePage* page) {
    if (!page) {
        return "none";
    }
    const char* mangled = typeid(*page).name();
    int status = 0;
    const std::unique_ptr<char, decltype(&std::free)> demangled(
        abi::__cxa_demangle(mangled, nullptr, nullptr, &status), &std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    // Cuts after the last scope mark: in "catalogue::AddonsListPage" it is found at 9, so the name
    // starts at 11.
    const std::size_t scope = name.rfind("::");
    return scope == std::string::npos ? name : name.substr(scope + 2);
}

std::string TopPageTypeName() {
    return PageTypeName(PageStack::MainPageStack().Top().get());
}

}  // namespace catalogue
