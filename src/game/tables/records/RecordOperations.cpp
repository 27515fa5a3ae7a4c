// The few operations of the table records.
#include <stdexcept>

#include "game/core/TextFormat.h"
#include "game/tables/GameData.h"

namespace {

// Parses the cell anew on each call. The product ID goes into the message so that the faulty row
// can be found.
DateTime SaleDate(const ShopData& product, const std::string& cell) {
    if (const auto date = DateTime::ParseCompactDate(cell)) return *date;
    throw std::invalid_argument(Format("The sale date \"{0}\" of {1} is not yyyyMMdd", cell, product.productID));
}

}  // namespace

std::string BuildingBoostData::GetDescText() const {
    return GameData::Instance().GetText(MetaData::k_TextID_BoostMultiply) + FormatNumber(boostValue, 1);
}

// The card holds only the ID of its grade, so each call looks it up in GameData, where the grades
// must already be loaded.
RowPtr<KaijuCardGradeData> KaijuCardData::grade() const {
    return GameData::Instance().kaijuCardGrades.at(gradeID);
}

DateTime ShopData::limitStartDateTime() const {
    return SaleDate(*this, dateLimitStart);
}

DateTime ShopData::limitEndDateTime() const {
    return SaleDate(*this, dateLimitEnd);
}

std::string DialogueData::msg() const {
    return GameData::Instance().GetText(textID);
}

// A line without a talker gives an empty name and skips the text lookup.
std::string DialogueData::talkerName() const {
    return talkerNameTextID.empty() ? std::string() : GameData::Instance().GetText(talkerNameTextID);
}
