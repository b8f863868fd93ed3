#pragma once
// Numbers in words, for the grown-up's gate: a sum a grown-up reads and a child who can count but
// not yet read can't answer.
#include <string>
#include <string_view>

namespace sw {

// One to ninety-nine in words, in English ("twenty-four") or in German, French or Spanish by
// language code ("vierundzwanzig", "vingt-quatre", "veinticuatro"); other codes give English.
std::string numberInWords(int n, std::string_view language = "en");

} // namespace sw
