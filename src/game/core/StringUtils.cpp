/*
 * Cuts, trims, compares and converts text, with numbers going through fmt and from_chars, and
 * Base64 through OpenSSL. Letter handling works byte by byte on ASCII letters alone, so the bytes
 * of longer UTF-8 characters pass unchanged. Split and Trim return views into the caller's text,
 * which must outlive them.
 */
#include "game/core/StringUtils.h"

#include <algorithm>
#include <charconv>
#include <stdexcept>

#include <fmt/format.h>
#include <openssl/evp.h>

namespace {

char LowerCase(char letter) {
    return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
}

const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* WritableBytes(std::string& text) {
    return reinterpret_cast<unsigned char*>(text.data());
}

}  // namespace

std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    // The rest is pushed after the loop, so "a,,b" gives "a", "" and "b", and an empty text gives
    // one empty piece.
    for (size_t end = text.find(separator); end != text.npos; end = text.find(separator)) {
        pieces.push_back(text.substr(0, end));
        text.remove_prefix(end + 1);
    }
    pieces.push_back(text);
    return pieces;
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view k_WhiteSpace = " \t\n\v\f\r";
    const size_t first = text.find_first_not_of(k_WhiteSpace);
    return first == text.npos ? std::string_view()
                              : text.substr(first, text.find_last_not_of(k_WhiteSpace) - first + 1);
}

std::string ToLower(std::string_view text) {
    std::string result(text);
    std::ranges::transform(result, result.begin(), LowerCase);
    return result;
}

std::string ToUpperFirstLetter(std::string_view text) {
    std::string result(text);
    if (!result.empty() && result[0] >= 'a' && result[0] <= 'z') result[0] = static_cast<char>(result[0] - 'a' + 'A');
    return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    return std::ranges::equal(a, b, {}, LowerCase, LowerCase);
}

std::string DoubleToString(double value) {
    return fmt::format("{}", value);
}

double StringToDouble(std::string_view text) {
    // Tested before trimming, so a text of blanks alone does not count as 0: it trims to nothing,
    // which from_chars rejects.
    if (text.empty()) return 0;
    const std::string_view digits = Trim(text);
    double value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // The end check refuses a number with something after it: "12x" parses as 12 but stops before
    // the x.
    if (error != std::errc() || end != digits.data() + digits.size()) {
        throw std::invalid_argument(fmt::format("\"{}\" is not a number", text));
    }
    return value;
}

std::string Utf8ToBase64(std::string_view bytes) {
    // Each started group of three bytes takes four characters: 4 bytes give (4 + 2) / 3 * 4 = 8.
    // The zero that EVP_EncodeBlock appends lands on the string's own terminator.
    std::string text((bytes.size() + 2) / 3 * 4, '\0');
    EVP_EncodeBlock(WritableBytes(text), Bytes(bytes), static_cast<int>(bytes.size()));
    return text;
}

std::string Base64ToBytes(std::string_view text) {
    text = Trim(text);
    if (text.empty()) return {};
    std::string bytes(text.size(), '\0');
    const int length = EVP_DecodeBlock(WritableBytes(bytes), Bytes(text), static_cast<int>(text.size()));
    // The decoder counts a zero byte for each padding character.
    const int padding = text.ends_with("==") ? 2 : (text.ends_with('=') ? 1 : 0);
    // EVP_DecodeBlock gives -1 on failure, which is below even a padding of 0.
    if (length < padding) throw std::invalid_argument("The text is not Base64");
    bytes.resize(static_cast<size_t>(length - padding));
    return bytes;
}
