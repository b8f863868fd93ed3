#pragma once
// `sitework --render-picture SCENE OUT.png`: a scene file drawn as its camera sees it, for the
// pictures the game shows of its own sites (a level's goal in its briefing). The build makes them
// with the program itself, so a picture is always drawn by the renderer the game plays with.
#include "platform/runner/options.h"

namespace sw {

// Exit status: 0 with the picture written; 2 for a scene file with errors (each said on standard
// error with its file, line, object path and field) or a picture that could not be written.
int renderPicture(const Options& options);

} // namespace sw
