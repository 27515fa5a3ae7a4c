#pragma once

#include <string>

class Finger;
class SceneObject;

/// Makes a purchase with the finger: on the building itself where it can be reached, or else in the city's list.
class Shopper {
public:
    explicit Shopper(Finger& finger) : m_Finger(finger) {}

    /// One move towards the building's next step; false when there is none to make now.
    bool Buy(const std::string& buildingID);
    bool CloseList();
    /// Drags the list that holds the row towards it; false once the row's middle shows.
    static bool ScrollTo(Finger& finger, const SceneObject& row);
    /// How many levels, boosts and buildings it has paid for.
    int purchases() const { return m_Purchases; }

private:
    bool BuyInCity(const std::string& buildingID);
    bool BuyInList(const std::string& buildingID);

    /// Taps a button that spends coins, and counts it.
    bool TryPay(const SceneObject& button);

    Finger& m_Finger;
    int m_Purchases = 0;
};
