// The comma-separated number lines of the score table and the deal record.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace ratoba {

// Reads one decimal number: leading blanks, an optional sign, digits and one decimal point, up to the first
// character that cannot continue it; rounded to the nearest whole number, ties to the even one. A field
// without digits reads 0. A number beyond the 32-bit range is clamped to it; callers that keep narrower
// fields bring the value into their own range.
int ReadRoundedNumber(std::string_view text);

// Sets every element to 0, then fills them in order from the comma-separated fields of the text. Text
// beyond the last element is ignored; elements the text does not reach stay 0.
void SplitNumbers(std::string_view text, std::span<int> list);

// The first count elements (count is brought into 0..size) as plain signed decimals joined by commas.
std::string JoinNumbers(std::span<const int> list, int count);

}  // namespace ratoba
