#pragma once

#include <string>

struct CostumeData;

/// An owned costume of the operator. Its bonus counts whether or not it is worn.
struct CostumeSave {
    std::string costumeID;
    int level = 0;

    /// Null when the table has no such row.
    const CostumeData* data() const;
    void AddEffect() const;
    void RemoveEffect() const;
};
