#pragma once
// What the game flow needs before the first scene loads: the progress store on the data folder
// (--data-dir, or the user's), the player's settings from the same store, the grown-up's gate in
// front of every address the game opens, the level asked for with --level, the wait indicator taken down
// when a scene change is done, and the scenario step "expect pref KEY N". The program calls it
// once, before loading its first scene.
namespace sw {

class Engine;
struct Options;

void registerFlow(Engine& engine, const Options& options);

} // namespace sw
