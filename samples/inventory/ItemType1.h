#pragma once
// A named kind of item; the four shared kinds are named after themselves.

#include <string>

namespace samples {

class ItemType1 {
public:
    static const ItemType1& Consumable();
    static const ItemType1& Weapon();
    static const ItemType1& Key();
    static const ItemType1& QuestItem();

    const std::string& Name() const { return _name; }
    friend bool operator==(const ItemType1&, const ItemType1&) = default;

private:
    explicit ItemType1(std::string name) : _name(std::move(name)) {}

    std::string _name;
};

}  // namespace samples
