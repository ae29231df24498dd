#include "app/framework/LanguageRowMaker.h"

#include "app/framework/InstalledService.h"

namespace catalogue {
namespace {

// The default until one is installed: the row stays empty.
class NoLanguageRowMaker : public LanguageRowMaker {
public:
    void FillLanguageRow(engine::GameObject&) override {}
};

}  // namespace

LanguageRowMaker& LanguageRowMaker::Current() {
    static NoLanguageRowMaker fallback;
    return InstalledService<LanguageRowMaker>::CurrentOr(fallback);
}

void LanguageRowMaker::SetCurrent(LanguageRowMaker* maker) {
    InstalledService<LanguageRowMaker>::Install(maker);
}

}  // namespace catalogue
