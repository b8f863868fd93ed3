#pragma once
// What the ad kit needs before the first scene loads: the downloads (on the network, or offline in
// a headless run without a promotion server), the promotion server's host, the simulated ad
// service with its fill rate and load delay, the development-build flag, the analytics log in the
// data folder, and the templates the kit copies. The program calls it once.
#include <filesystem>

namespace sw {

class Engine;
class TemplateLibrary;
struct Options;

// The ad service's settings from `ads.conf` in the data folder ("fill 0.5", "delay 2" lines),
// then the command line's; headless runs fill nothing unless told to.
void registerAdKit(Engine& engine, const Options& options, TemplateLibrary& templates);
// Undoes registerAdKit's hold on the engine (program end).
void unregisterAdKit(Engine& engine);

} // namespace sw
