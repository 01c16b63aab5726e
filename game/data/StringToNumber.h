// Reading numbers and flags out of JSON value texts, the way every `as_...` accessor of JSONNode does.
//
//  - bool: exactly "true" is true; an empty text or "0" is false; any other text is true unless it is
//    "false" or "null" in any letter case.
//  - numbers (int, long, long long, float, double, long double): exactly "true" is 1; otherwise the
//    number at the start of the text as a formatted stream read takes it (leading white space skipped,
//    reading stops where the number stops: "12abc" is 12, "3.9" is 3 as an integer). Text that does not
//    start with a number gives 0; a number too large for the type gives the type's limit.
#pragma once

#include <string>

struct StringToNumber {
    template <class T>
    static T toNumber(const std::string& text);
};

template <>
bool StringToNumber::toNumber<bool>(const std::string& text);
template <>
int StringToNumber::toNumber<int>(const std::string& text);
template <>
long StringToNumber::toNumber<long>(const std::string& text);
template <>
long long StringToNumber::toNumber<long long>(const std::string& text);
template <>
float StringToNumber::toNumber<float>(const std::string& text);
template <>
double StringToNumber::toNumber<double>(const std::string& text);
template <>
long double StringToNumber::toNumber<long double>(const std::string& text);
