#pragma once
// The typewriter rhythm both typing behaviours share: append a character to the label, wait for
// the next frame, wait letterPause seconds of game time (which a pause holds), append the next.
// The label is read back at each character, so other changes to it survive.
#include <functional>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/task.h"

namespace sw {

class Text;

// Characters are whole UTF-8 sequences, so no character is ever shown cut in half.
Task typeText(Ref<Text> label, std::string message, float letterPause, std::function<void()> eachCharacter = {});

} // namespace sw
