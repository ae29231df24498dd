#pragma once
// The one implementation of a seam that the shell or a facade installed, or the seam's own
// default (which does nothing) while none is. Main thread only.

namespace catalogue {

template <class Service>
class InstalledService {
public:
    static Service& CurrentOr(Service& fallback) {
        Service* installed = Slot();
        return installed != nullptr ? *installed : fallback;
    }
    // The service must outlive its installation; nullptr restores the default.
    static void Install(Service* service) { Slot() = service; }

private:
    static Service*& Slot() {
        static Service* service = nullptr;
        return service;
    }
};

}  // namespace catalogue
