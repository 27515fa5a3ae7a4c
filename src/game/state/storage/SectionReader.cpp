/*
 * Turns the JSON text of a section back into its value and confines damage to the smallest part
 * that cannot be read. The text is parsed into a document, which SectionReader walks with the Read
 * overload that fits each target type; records pass through SaveFormat::Describe field by field
 * and then through Link, which checks them against the game tables. The result is built in a fresh
 * section that replaces the live one only if reading succeeded. The tables must therefore be
 * loaded before any section that Link checks against them.
 */
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "game/core/MetaData.h"
#include "game/state/storage/SaveFormat.h"
#include "game/state/storage/SectionText.h"
#include "game/tables/GameData.h"

namespace {

using Json = nlohmann::ordered_json;

/// Far deeper than any section. Copying a document recurses, so a hostile one must not get that far.
constexpr int k_MaxDepth = 32;

/// Gives a discarded value for a text that is not JSON.
Json ParseJson(std::string_view text) {
    // Kept outside the callback because a callback that returns false merely drops that part of
    // the document. Without the flag, a text nested too deeply would come back as a valid document
    // with a piece missing.
    bool tooDeep = false;
    const auto limitDepth = [&](int depth, Json::parse_event_t, Json&) {
        tooDeep = tooDeep || depth > k_MaxDepth;
        return !tooDeep;
    };
    // The last argument turns exceptions off, so broken JSON gives a discarded value instead.
    Json json = Json::parse(text, limitDepth, false);
    return tooDeep ? Json(Json::value_t::discarded) : std::move(json);
}

/// The text with null in the place of each number too large for a double, which the JSON reader refuses outright.
/// Empty when there was none.
std::string WithoutOverflowingNumbers(std::string_view text) {
    std::string tamed;
    bool isInString = false;
    for (std::size_t at = 0; at < text.size();) {
        const char c = text[at];
        const bool startsNumber = !isInString && (c == '-' || (c >= '0' && c <= '9'));
        if (!startsNumber) {
            // A backslash is copied together with the character after it, so that an escaped quote
            // does not count as the end of the string.
            if (isInString && c == '\\') tamed += text[at++];
            if (c == '"') isInString = !isInString;
            if (at < text.size()) tamed += text[at++];
            continue;
        }
        const std::size_t end = std::min(text.find_first_not_of("+-0123456789.eE", at), text.size());
        const std::string number(text.substr(at, end - at));
        // For example, 1e999 becomes infinite in strtod and is replaced by null, while 1e308 is
        // copied digit for digit. Digits inside strings never get here.
        tamed += std::isinf(std::strtod(number.c_str(), nullptr)) ? "null" : number;
        at = end;
    }
    return tamed == text ? std::string() : tamed;
}

struct Parsed {
    Json json;
    /// Some numbers were too large to read, and read as null.
    bool hasTamedNumbers = false;
};

Parsed Parse(std::string_view text) {
    Json json = ParseJson(text);
    if (!json.is_discarded()) return {std::move(json)};
    // Only a text that failed the ordinary parse pays for this second pass. If nothing was
    // replaced, the fault lies elsewhere and the discarded value is returned.
    const std::string tamed = WithoutOverflowingNumbers(text);
    return tamed.empty() ? Parsed{std::move(json)} : Parsed{ParseJson(tamed), true};
}

// Ties a record that was just read to the tables. False when a row that it cannot do without is gone.
bool Link(const auto&) {
    return true;
}

// False makes the Read of the card fail, and so the map or list that holds it leaves the card out.
bool Link(KaijuCardSave& card) {
    return GameData::Instance().kaijuCards.contains(card.cardID);
}

bool Link(BuildingSave& building) {
    const auto isKnown = [](const std::string& id) { return GameData::Instance().boosts.contains(id); };
    // All boosts are checked before InitBoost runs, so a building with an unknown boost is refused
    // without being initialised.
    if (!std::ranges::all_of(building.boostIDList, isKnown)) return false;
    building.InitBoost();
    return true;
}

/// Within 1 and `last`; a `last` below 1 means that the tables set no limit.
template <class Number>
Number WithinOneAnd(Number value, Number last) {
    // With a `last` of 50, 80 becomes 50 and 0 becomes 1; with a `last` of 0, 80 stays 80.
    value = std::max<Number>(value, 1);
    return last >= 1 ? std::min(value, last) : value;
}

/// A hand-edited or damaged save must not hand out debts, nor levels and stages that the game has no rows for.
bool Link(CoreSave& core) {
    for (int64_t* amount : {&core.rodadPaid, &core.rodadBonus, &core.timeShard, &core.survivor, &core.settler,
                            &core.moonstone, &core.powder}) {
        *amount = std::max<int64_t>(*amount, 0);
    }
    core.ticket = std::max(core.ticket, 0);
    if (core.coin < NumberSet()) core.coin = NumberSet();
    core.level = WithinOneAnd(core.level, SaveData::maxLevel());
    return true;
}

bool Link(CitySave& city) {
    const bool hasLimit = GameData::Instance().constants.contains(MetaData::k_ConstantID_StageMax);
    // The 0 stands for no limit in WithinOneAnd, so without the constant's row the stage is only
    // raised to at least 1.
    city.stage = WithinOneAnd(city.stage, hasLimit ? GameData::ConstantInt(MetaData::k_ConstantID_StageMax) : 0);
    return true;
}

/// Reads JSON into fresh values. Each Read says whether the value could be read. A field that cannot be read takes its
/// default, as an absent one does; an entry of a map or list that cannot be read is left out.
class SectionReader {
public:
    // Once set it stays set, so a reader serves one text only.
    bool leftOutParts() const { return m_LeftOutParts; }

    static bool Read(const Json& json, bool& flag) {
        if (json.is_boolean()) flag = json.get<bool>();
        return json.is_boolean();
    }

    template <std::signed_integral Integer>
    static bool Read(const Json& json, Integer& number) {
        if (!json.is_number_integer()) return false;
        // The parser keeps non-negative integers as unsigned and negative ones as signed, so the
        // range check must fetch the stored kind. For an int, 3000000000 is refused here rather
        // than wrapped to a negative number.
        const bool fits = json.is_number_unsigned() ? std::in_range<Integer>(json.get<uint64_t>())
                                                    : std::in_range<Integer>(json.get<int64_t>());
        if (fits) number = json.get<Integer>();
        return fits;
    }

    template <class Enum>
        requires std::is_enum_v<Enum>
    static bool Read(const Json& json, Enum& value) {
        // Enums are saved as their int values, so renumbering the enumerators changes what
        // existing saves mean.
        int number = 0;
        if (!Read(json, number)) return false;
        value = static_cast<Enum>(number);
        return true;
    }

    template <std::floating_point Real>
    static bool Read(const Json& json, Real& number) {
        if (json.is_number()) {
            number = static_cast<Real>(json.get<double>());
            // A finite double such as 1e300 can become infinite when narrowed to float, and is
            // then refused.
            return std::isfinite(number);
        }
        if (!json.is_string()) return false;
        const auto& word = json.get_ref<const std::string&>();
        if (word == SaveFormat::k_Infinity) number = std::numeric_limits<Real>::infinity();
        if (word == SaveFormat::k_NegativeInfinity) number = -std::numeric_limits<Real>::infinity();
        if (word == SaveFormat::k_NotANumber) number = std::numeric_limits<Real>::quiet_NaN();
        // An unknown word leaves `number` as the caller set it. Callers pass a fresh, finite
        // value, so a finite result here means that no word matched.
        return !std::isfinite(number);
    }

    static bool Read(const Json& json, std::string& text) {
        if (json.is_string()) text = json.get<std::string>();
        // Null leaves the text as it is and counts as read, since the writer puts null for some
        // empty texts.
        return json.is_string() || json.is_null();
    }

    static bool Read(const Json& json, DateTime& time) {
        const auto parsed = json.is_string() ? DateTime::ParseIso(json.get_ref<const std::string&>()) : std::nullopt;
        if (parsed) time = *parsed;
        return parsed.has_value();
    }

    template <class Record>
    bool Read(const Json& json, std::shared_ptr<Record>& record) {
        record = std::make_shared<Record>();
        // Null is refused here although a record itself accepts it, so that a list gains no blank
        // record from a null entry.
        return !json.is_null() && Read(json, *record);
    }

    template <class Element>
    bool Read(const Json& json, std::vector<Element>& list) {
        if (!json.is_array()) return json.is_null();
        for (const Json& entry : json) {
            Element element{};
            // An entry that fails is dropped and noted by Kept, while the list as a whole still
            // counts as read.
            if (Kept(Read(entry, element))) list.push_back(std::move(element));
        }
        return true;
    }

    template <class Key, class Value>
    bool Read(const Json& json, OrderedMap<Key, Value>& map) {
        if (!json.is_object()) return json.is_null();
        for (const auto& [name, entry] : json.items()) {
            Key key{};
            Value value{};
            // The value is read only if its key is valid. Two names that give the same integer
            // key, such as "1" and "01", share one entry, and the later one wins.
            if (Kept(ReadKey(name, key) && Read(entry, value))) map[key] = std::move(value);
        }
        return true;
    }

    /// A notation beyond the largest that a sum reaches reads as that limit.
    static bool Read(const Json& json, NumberSet& amount) {
        if (!json.is_object()) return json.is_null();
        amount = NumberSet();
        const auto number = json.find("number");
        const auto notation = json.find("notation");
        const bool isReadable = (number == json.end() || Read(*number, amount.number)) &&
                                (notation == json.end() || ReadNotation(*notation, amount.notation));
        // If either member is bad, both go back to the default, so that a number is not paired
        // with the wrong notation.
        if (!isReadable) amount = NumberSet();
        return isReadable;
    }

    // The overloads above for texts, times, amounts, pointers, lists and maps are preferred to
    // this one, being either plain functions or more specialised templates. Null is accepted
    // without calling Link.
    template <class Record>
        requires std::is_class_v<Record>
    bool Read(const Json& json, Record& record) {
        if (!json.is_object()) return json.is_null();
        RecordFields fields{*this, json};
        SaveFormat::Describe(fields, record);
        return Link(record);
    }

private:
    /// Takes a record's fields from a JSON object, by key.
    struct RecordFields {
        SectionReader& reader;
        const Json& object;

        template <class Value>
        void operator()(const char* key, Value& value) {
            // Cleared first, so an absent field gets the plain default of its type and not
            // whatever initialiser the record declares. Members of the object that Describe does
            // not ask for are ignored.
            value = Value();
            const auto member = object.find(key);
            if (member == object.end() || reader.Read(*member, value)) return;
            // The failed Read may have filled part of the value, for instance a nested record that
            // Link then refused.
            value = Value();
            reader.m_LeftOutParts = true;
        }
        void operator()(const char* key, NullWhenEmpty<std::string> value) { (*this)(key, value.text); }
    };

    static bool ReadNotation(const Json& json, int& notation) {
        constexpr int k_Limit = NumberSet::MaxValue().notation;
        if (!json.is_number_integer()) return false;
        // The limit is applied in 64 bits, before the cast, so a huge notation ends at k_Limit
        // instead of wrapping.
        notation = json.is_number_unsigned()
                       ? static_cast<int>(std::min<uint64_t>(json.get<uint64_t>(), k_Limit))
                       : static_cast<int>(std::clamp<int64_t>(json.get<int64_t>(), -k_Limit, k_Limit));
        return true;
    }

    static bool ReadKey(const std::string& name, std::string& key) {
        key = name;
        return true;
    }

    static bool ReadKey(const std::string& name, int& key) {
        const char* const end = name.data() + name.size();
        const auto [stop, error] = std::from_chars(name.data(), end, key);
        // The whole name must be a number: "12" is accepted, while "12a" stops early and is
        // refused.
        return error == std::errc() && stop == end;
    }

    // Passes its argument through, so that it can wrap a Read inside a condition and note a
    // failure on the way.
    bool Kept(bool isReadable) {
        m_LeftOutParts = m_LeftOutParts || !isReadable;
        return isReadable;
    }

    bool m_LeftOutParts = false;
};

template <class Section>
ReadOutcome ReadSection(Section& section, std::string_view text) {
    if (text.empty()) return ReadOutcome::Whole;
    const auto [json, hasTamedNumbers] = Parse(text);
    if (json.is_null()) return ReadOutcome::Whole;

    SectionReader reader;
    Section fresh;
    // A discarded document is neither null nor of any readable kind, so text that is not JSON ends
    // up here, with the section untouched.
    if (!reader.Read(json, fresh)) return ReadOutcome::Unreadable;
    section = std::move(fresh);
    // A replaced number counts as a left-out part even when the null in its place was read without
    // complaint.
    return reader.leftOutParts() || hasTamedNumbers ? ReadOutcome::PartsLeftOut : ReadOutcome::Whole;
}

}  // namespace

ReadOutcome DeserializeObject(SectionRef section, std::string_view text) {
    return std::visit([&](auto* value) { return ReadSection(*value, text); }, section);
}

bool CanDeserializeObject(SectionRef section, std::string_view text) {
    // The pointer serves only to deduce the type; the section behind it is neither read nor
    // changed.
    const auto canRead = [&]<class Section>(Section*) {
        Section scratch;
        return ReadSection(scratch, text) != ReadOutcome::Unreadable;
    };
    return std::visit(canRead, section);
}

std::optional<UnitedData> DeserializeUnitedData(std::string_view text) {
    const Json json = ParseJson(text);
    SectionReader reader;
    UnitedData sections;
    // Stricter than for a single section: one entry that is not a text or null fails the whole.
    // The object check comes first because Read would accept a null document as an empty map.
    if (!json.is_object() || !reader.Read(json, sections) || reader.leftOutParts()) return std::nullopt;
    return sections;
}
