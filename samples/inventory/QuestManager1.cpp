/*
 * Keeps the active quests as copies and looks them up by name. CompleteObjective sets a flag in
 * the stored copy and calls CompleteQuest once no flag is left unset. Ended quests leave no
 * record, so the same name can be started again.
 */
#include "samples/inventory/QuestManager1.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace samples {

bool QuestManager1::IsActive(const std::string& questName) const {
    return std::any_of(_active.begin(), _active.end(),
                       [&](const Quest1& quest) { return quest.questName == questName; });
}

void QuestManager1::StartQuest(const Quest1& quest) {
    if (IsActive(quest.questName)) {
        return;
    }
    _active.push_back(quest);
    engine::Log::Info("Quest started: " + quest.questName);
}

void QuestManager1::CompleteObjective(const std::string& questName, int objectiveIndex) {
    const auto quest = std::find_if(_active.begin(), _active.end(), [&](const Quest1& active) {
        return active.questName == questName;
    });
    // An unknown quest or an index outside the list is ignored, so a quest without objectives ends
    // through CompleteQuest alone.
    if (quest == _active.end() || objectiveIndex < 0 ||
        objectiveIndex >= static_cast<int>(quest->objectives.size())) {
        return;
    }
    Objective1& objective = quest->objectives[static_cast<std::size_t>(objectiveIndex)];
    objective.isComplete = true;
    engine::Log::Info("Objective completed: " + objective.objectiveName);
    if (std::all_of(quest->objectives.begin(), quest->objectives.end(),
                    [](const Objective1& each) { return each.isComplete; })) {
        // Has to come last: it erases the quest that `quest` and `objective` refer to.
        CompleteQuest(questName);
    }
}

void QuestManager1::CompleteQuest(const std::string& questName) {
    const auto quest = std::find_if(_active.begin(), _active.end(), [&](const Quest1& active) {
        return active.questName == questName;
    });
    if (quest == _active.end()) {
        return;
    }
    // Copied because the erase destroys the stored name before it is logged.
    const std::string name = quest->questName;
    _active.erase(quest);
    engine::Log::Info("Quest completed: " + name);
}

}  // namespace samples
