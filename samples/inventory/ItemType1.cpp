/*
 * Creates a kind on the first call of its function and returns that same object afterwards, so
 * static initialisers can use them too.
 */
#include "samples/inventory/ItemType1.h"

namespace samples {

const ItemType1& ItemType1::Consumable() {
    static const ItemType1 kind("Consumable");
    return kind;
}

const ItemType1& ItemType1::Weapon() {
    static const ItemType1 kind("Weapon");
    return kind;
}

const ItemType1& ItemType1::Key() {
    static const ItemType1 kind("Key");
    return kind;
}

const ItemType1& ItemType1::QuestItem() {
    static const ItemType1 kind("QuestItem");
    return kind;
}

}  // namespace samples
