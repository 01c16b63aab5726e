// Number and flag conversion of JSON value texts (see StringToNumber.h for the rules).
#include "game/data/StringToNumber.h"

#include <sstream>
#include <string_view>

namespace {

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i];
        char y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// A formatted stream read stores 0 when nothing could be read and the type's limit on overflow, which
// is exactly the contract; the classic locale keeps a user's locale from changing what a save means.
template <class T>
T readNumber(const std::string& text) {
    if (text == "true") return T(1);
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    T value{};
    in >> value;
    return value;
}

}  // namespace

template <>
bool StringToNumber::toNumber<bool>(const std::string& text) {
    if (text == "true") return true;
    if (text.empty() || text == "0") return false;
    return !equalsIgnoringCase(text, "false") && !equalsIgnoringCase(text, "null");
}

template <>
int StringToNumber::toNumber<int>(const std::string& text) {
    return readNumber<int>(text);
}

template <>
long StringToNumber::toNumber<long>(const std::string& text) {
    return readNumber<long>(text);
}

template <>
long long StringToNumber::toNumber<long long>(const std::string& text) {
    return readNumber<long long>(text);
}

template <>
float StringToNumber::toNumber<float>(const std::string& text) {
    return readNumber<float>(text);
}

template <>
double StringToNumber::toNumber<double>(const std::string& text) {
    return readNumber<double>(text);
}

template <>
long double StringToNumber::toNumber<long double>(const std::string& text) {
    return readNumber<long double>(text);
}
