#pragma once
// The active quests, told apart by name. Starting, completing objectives and completing quests
// log what happened; a quest ends once all its objectives are complete. Single. Main thread only.

#include <string>
#include <vector>

#include "samples/common/SingleComponent.h"
#include "samples/inventory/Quest1.h"

namespace samples {

class QuestManager1 : public SingleComponent<QuestManager1> {
public:
    // Adds a quest that is not active yet and logs "Quest started: <name>".
    void StartQuest(const Quest1& quest);
    // For an active quest and an objective inside its list: marks it complete and logs "Objective
    // completed: <objective>"; when all are complete the quest is completed.
    void CompleteObjective(const std::string& questName, int objectiveIndex);
    // Removes the quest and logs "Quest completed: <name>".
    void CompleteQuest(const std::string& questName);

    bool IsActive(const std::string& questName) const;
    const std::vector<Quest1>& ActiveQuests() const { return _active; }

protected:
    void Awake() override { ClaimInstance(); }

private:
    std::vector<Quest1> _active;
};

}  // namespace samples
