/*
 * Asks GameAudio for the piece whenever its object is enabled.
 */
#include "flow/music.h"

#include "flow/game_audio.h"

namespace sw {

SW_REGISTER(Music) { type.field("piece", &Music::piece); }

void Music::onEnable() { GameAudio::playMusic(piece.name); }

} // namespace sw
