#pragma once
// Where a native-ad view registers, once in its life, to be filled with ads. The ads facade
// installs itself with SetCurrent; until then the default keeps nothing, so a view stays on its
// spinner. Main thread only.

namespace catalogue {

class NativeComponentsContainer;

class NativeAdViewRegistry {
public:
    virtual ~NativeAdViewRegistry() = default;

    virtual void RegisterNewNative(NativeComponentsContainer& nativeToRegister) = 0;

    static NativeAdViewRegistry& Current();
    // The registry must outlive its installation; nullptr restores the default.
    static void SetCurrent(NativeAdViewRegistry* registry);
};

}  // namespace catalogue
