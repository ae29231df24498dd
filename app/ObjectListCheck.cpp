/*
 * Reads one object list under BucketData's size limit and turns the outcome into printed lines and
 * an exit code; left-out records still give 0, and an ObjectsListError gives 1.
 */
#include "app/ObjectListCheck.h"

#include "data/BucketData.h"
#include "data/ObjectsList.h"
#include "data/ObjectsListError.h"

namespace catalogue {

int CheckObjectList(const std::filesystem::path& file, std::ostream& out, std::ostream& error) {
    try {
        const ObjectsList list = ObjectsList::Read(file, BucketData::ObjectsListSizeLimit);
        for (const std::string& reason : list.SkippedReasons) {
            error << file.string() << ": " << reason << "\n";
        }
        // SkippedReasons can hold fewer entries than SkippedCount: 25 skipped with 20 reasons
        // prints "5 more left out". The comparison also keeps the unsigned subtraction from
        // wrapping.
        if (list.SkippedCount > list.SkippedReasons.size()) {
            error << file.string() << ": … and " << list.SkippedCount - list.SkippedReasons.size()
                  << " more left out\n";
        }
        out << list.Records.size() << " records";
        if (list.SkippedCount > 0) {
            out << ", " << list.SkippedCount << " left out";
        }
        out << "\n";
        return 0;
    } catch (const ObjectsListError& failure) {
        error << "error: " << failure.what() << "\n";
        return 1;
    }
}

}  // namespace catalogue
