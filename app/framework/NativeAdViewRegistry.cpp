/*
 * Looks up the registry that native-ad views sign up with: the installed one, or else a stateless
 * do-nothing object created on the first Current() call, so callers need no null check.
 */
#include "app/framework/NativeAdViewRegistry.h"

#include "app/framework/InstalledService.h"

namespace catalogue {
namespace {

// The default until one is installed: does nothing.
class NoNativeAdViewRegistry : public NativeAdViewRegistry {
public:
    void RegisterNewNative(NativeComponentsContainer&) override {}
};

}  // namespace

NativeAdViewRegistry& NativeAdViewRegistry::Current() {
    static NoNativeAdViewRegistry fallback;
    return InstalledService<NativeAdViewRegistry>::CurrentOr(fallback);
}

void NativeAdViewRegistry::SetCurrent(NativeAdViewRegistry* registry) {
    InstalledService<NativeAdViewRegistry>::Install(registry);
}

}  // namespace catalogue
