/*
 * Writes a section as compact JSON into one growing string, with the Write overload chosen by the
 * value's type. Records are walked by the same SaveFormat::Describe that the reader uses, so both
 * sides share their keys. Commas depend on the last character written, so an opening bracket must
 * be in the text before any member or element. A writer makes one text, since Take moves it out.
 */
#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "game/state/storage/SaveFormat.h"
#include "game/state/storage/SectionText.h"

namespace {

/// Appends JSON straight to a text. A full save happens in mid-battle, where building a document tree first would
/// cost more than the frame can spare.
class SectionWriter {
public:
    std::string Take() { return std::move(m_Text); }

    /// One member of the record being written.
    void operator()(std::string_view key, const auto& value) {
        Separate();
        Write(key);
        m_Text += ':';
        Write(value);
    }

    void Write(bool flag) { m_Text += flag ? "true" : "false"; }
    void Write(std::signed_integral auto number) { AppendDigits(number); }
    void Write(DateTime time) { Write(time.ToIso()); }
    void Write(const std::string& text) { Write(std::string_view(text)); }

    template <class Enum>
        requires std::is_enum_v<Enum>
    void Write(Enum value) {
        Write(static_cast<int>(value));
    }

    void Write(std::floating_point auto number) {
        // JSON has no notation for these values, so they are written as strings, which the reader
        // turns back into numbers.
        if (std::isnan(number)) return Write(SaveFormat::k_NotANumber);
        if (std::isinf(number)) return Write(number > 0 ? SaveFormat::k_Infinity : SaveFormat::k_NegativeInfinity);
        const size_t start = m_Text.size();
        AppendDigits(number);
        // A whole value such as 5 would come out as a bare integer, so it becomes 5.0; 1e+20
        // already has its mark and stays as it is.
        if (m_Text.find_first_of(".e", start) == std::string::npos) m_Text += ".0";
    }

    void Write(std::string_view text) {
        m_Text += '"';
        while (!text.empty()) {
            // Finds the next character that needs an escape, so that the run before it is appended
            // in one piece.
            const size_t plain = static_cast<size_t>(std::ranges::find_if(text, NeedsEscape) - text.begin());
            m_Text += text.substr(0, plain);
            if (plain == text.size()) break;
            AppendEscaped(text[plain]);
            text.remove_prefix(plain + 1);
        }
        m_Text += '"';
    }

    template <class Text>
    void Write(NullWhenEmpty<Text> value) {
        if (value.text.empty()) {
            m_Text += "null";
        } else {
            Write(value.text);
        }
    }

    template <class Record>
    void Write(const std::shared_ptr<Record>& record) {
        Write(*record);
    }

    template <class Element>
    void Write(const std::vector<Element>& list) {
        m_Text += '[';
        for (const Element& element : list) {
            Separate();
            Write(element);
        }
        m_Text += ']';
    }

    template <class Key, class Value>
    void Write(const OrderedMap<Key, Value>& map) {
        m_Text += '{';
        for (const auto& [key, value] : map) {
            // JSON member names must be strings, so an integer key is written as its digits, and
            // the reader's ReadKey parses it back.
            if constexpr (std::is_integral_v<Key>) {
                (*this)(std::to_string(key), value);
            } else {
                (*this)(key, value);
            }
        }
        m_Text += '}';
    }

    template <class Record>
        requires std::is_class_v<Record>
    void Write(const Record& record) {
        m_Text += '{';
        SaveFormat::Describe(*this, record);
        m_Text += '}';
    }

    void WriteUnitedData(const UnitedData& sections) {
        m_Text += '{';
        // A section without text is written as null, which the reader takes as the empty text
        // again.
        for (const auto& [key, text] : sections) (*this)(key, NullWhenEmpty{text});
        m_Text += '}';
    }

private:
    static constexpr auto NeedsEscape = [](char c) {
        // Where char is signed, the bytes of UTF-8 letters are negative; without the cast they
        // would count as control characters and be escaped.
        return static_cast<unsigned char>(c) < ' ' || c == '"' || c == '\\';
    };

    void Separate() {
        // No comma follows an opening bracket. A bracket inside a text cannot mislead this check,
        // because a written string ends with its closing quote.
        if (m_Text.back() != '{' && m_Text.back() != '[') m_Text += ',';
    }

    /// For a real number, the fewest digits that read back as the same value.
    void AppendDigits(auto number) {
        // Large enough for any 64-bit integer (at most 20 characters) and the shortest form of any
        // double (at most 24), so to_chars does not run out of room.
        std::array<char, 32> digits;
        m_Text.append(digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), number).ptr);
    }

    void AppendEscaped(char c) {
        switch (c) {
            case '"': m_Text += "\\\""; break;
            case '\\': m_Text += "\\\\"; break;
            case '\t': m_Text += "\\t"; break;
            case '\n': m_Text += "\\n"; break;
            default: m_Text += fmt::format("\\u{:04x}", static_cast<int>(c));
        }
    }

    std::string m_Text;
};

}  // namespace

std::string SerializeObject(SectionRef section) {
    SectionWriter writer;
    // Visits the section through a const pointer, so saving cannot alter the live state.
    std::visit([&](const auto* value) { writer.Write(*value); }, section);
    return writer.Take();
}

std::string SerializeUnitedData(const UnitedData& sections) {
    SectionWriter writer;
    writer.WriteUnitedData(sections);
    return writer.Take();
}
