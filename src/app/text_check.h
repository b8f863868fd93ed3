#pragma once
// `sitework --check-texts`: every text of every scene, in every language the game has, drawn at
// its box's size; lists those that overflow even shrunk as far as the UI pass shrinks them.
#include <ostream>

namespace sw {

// 0 when every text fits, else 2 with a line per text that doesn't.
int checkTexts(std::ostream& out);

} // namespace sw
