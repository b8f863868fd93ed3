#pragma once
// Device events written as words and read back, exactly: recordings of play keep every event a
// frame delivered, and replaying them must give the same numbers to the last bit. Numbers are
// written in their shortest form that reads back to the same value.
//
//   pointer ID X Y down|move|up|cancel   (the mouse is pointer 0, fingers count from 1)
//   key NAME down|up                     (a name SDL reads back to the same key, else its code)
//   button PAD NAME down|up              (a game controller button, on controller PAD)
//   stick PAD NAME V                     (a game controller axis at V, -1 to 1)
//   released                             (every key and button let go: the window lost the focus)
#include <optional>
#include <string>
#include <vector>

#include "platform/input/input_event.h"

namespace sw {

std::vector<std::string> eventWords(const InputEvent& event);

// Events one after another, as eventWords writes them; nothing, and the reason, for words that
// aren't events.
std::optional<std::vector<InputEvent>> parseEvents(const std::vector<std::string>& words, std::string& error);

// The shortest text that reads back to exactly this number.
std::string exactNumber(double value);
std::string exactNumber(float value);

} // namespace sw
