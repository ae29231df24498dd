#pragma once
// The open-add-on page's system messages, one per failure kind, each made into a NativeMessageBox
// on first use and kept. Every list needs an English text (see NativeMessageBox). Main thread
// only.

#include <optional>
#include <vector>

#include "loading/NativeMessageBox.h"
#include "prefs/language/LocalizedString.h"

namespace catalogue {

// The accessors return references to boxes stored inside this object, so a reference must not
// outlive it. They are not const because a first call fills a member.
class NativeMessageBoxLocalizedMessages {
public:
    // Scene data.
    std::vector<LocalizedString> mineNotInstallMessageBoxLocalizedStrings;
    std::vector<LocalizedString> noAccsesMessageBoxLocalizedStrings;
    std::vector<LocalizedString> diskIsFullMessageBoxLocalizedStrings;
    std::vector<LocalizedString> connectionErrorMessageBoxLocalizedStrings;
    std::vector<LocalizedString> fileDeletedOrMovedMessageBoxLocalizedStrings;
    std::vector<LocalizedString> internalErrorMessageBoxLocalizedStrings;
    std::vector<LocalizedString> unknownErrorMessageBoxLocalizedStrings;

    const NativeMessageBox& MineNotInstallMessageBox() {
        return Lazy(_mineNotInstall, mineNotInstallMessageBoxLocalizedStrings);
    }
    // The list and the method share the spelling Accses while the box is _noAccess; they still
    // form one pair.
    const NativeMessageBox& NoAccsesMessageBox() {
        return Lazy(_noAccess, noAccsesMessageBoxLocalizedStrings);
    }
    const NativeMessageBox& DiskIsFullMessageBox() {
        return Lazy(_diskIsFull, diskIsFullMessageBoxLocalizedStrings);
    }
    const NativeMessageBox& ConnectionErrorMessageBox() {
        return Lazy(_connectionError, connectionErrorMessageBoxLocalizedStrings);
    }
    const NativeMessageBox& FileDeletedOrMovedMessageBox() {
        return Lazy(_fileDeletedOrMoved, fileDeletedOrMovedMessageBoxLocalizedStrings);
    }
    const NativeMessageBox& InternalErrorMessageBox() {
        return Lazy(_internalError, internalErrorMessageBoxLocalizedStrings);
    }
    const NativeMessageBox& UnknownErrorMessageBox() {
        return Lazy(_unknownError, unknownErrorMessageBoxLocalizedStrings);
    }

private:
    // Works only on the pair it is given, so a mismatched pair in an accessor would keep the wrong
    // texts for good.
    static const NativeMessageBox& Lazy(std::optional<NativeMessageBox>& box,
                                        const std::vector<LocalizedString>& texts) {
        if (!box) {
            // If building the box throws, the optional stays empty and the next call tries again.
            box.emplace(texts);
        }
        return *box;
    }

    std::optional<NativeMessageBox> _mineNotInstall;
    std::optional<NativeMessageBox> _noAccess;
    std::optional<NativeMessageBox> _diskIsFull;
    std::optional<NativeMessageBox> _connectionError;
    std::optional<NativeMessageBox> _fileDeletedOrMoved;
    std::optional<NativeMessageBox> _internalError;
    std::optional<NativeMessageBox> _unknownError;
};

}  // namespace catalogue
