#pragma once
// The scenario steps that play the pointer and the keyboard: click, press, release, pointer, drag
// and key. They feed the input queue that the window's devices feed, and the UI system delivers
// their events at once, through the same event system.
namespace sw {

class StepRegistry;

void registerUiSteps(StepRegistry& registry);

} // namespace sw
