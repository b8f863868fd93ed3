/*
 * Declares the functions that paint named sprites onto a canvas the caller provides; they return
 * nothing, and the result is what is left on the canvas. The icon drawings paint in white and
 * place their shapes in units of the canvas side, so one drawing serves any size. They don't clear
 * the canvas first, and those that cut holes rely on the order of their fills and erases.
 */
#pragma once
// The drawing of each named sprite, on a canvas the registry in sprites.cpp provides.
#include "platform/render/sprites/sprite_canvas.h"

namespace sw::render::sprites {

void drawPanel(SpriteCanvas& canvas);
void drawCircle(SpriteCanvas& canvas);
void drawLock(SpriteCanvas& canvas);
void drawArrow(SpriteCanvas& canvas, float degrees); // 0 points right, 90 up
void drawStar(SpriteCanvas& canvas);
void drawPlay(SpriteCanvas& canvas);
void drawPause(SpriteCanvas& canvas);
void drawSpeaker(SpriteCanvas& canvas);
// Eight teeth, 45 degrees apart, overlap the disc's rim. The hole is cut last, since a later fill
// could cover it.
void drawGear(SpriteCanvas& canvas);
void drawMusic(SpriteCanvas& canvas);
void drawHome(SpriteCanvas& canvas);
void drawReplay(SpriteCanvas& canvas);
void drawCross(SpriteCanvas& canvas);
void drawSkip(SpriteCanvas& canvas);
void drawDoor(SpriteCanvas& canvas);

void drawCrane(SpriteCanvas& canvas);
void drawCraneFrame(SpriteCanvas& canvas);
void drawCraneHook(SpriteCanvas& canvas);
void drawExcavator(SpriteCanvas& canvas);
void drawExcavatorTracks(SpriteCanvas& canvas);
void drawExcavatorHouse(SpriteCanvas& canvas);
void drawExcavatorBoom(SpriteCanvas& canvas, float degrees); // 0 reaches straight forward
void drawTruck(SpriteCanvas& canvas);
void drawCutter(SpriteCanvas& canvas);
void drawBulldozer(SpriteCanvas& canvas);
void drawMobileCrane(SpriteCanvas& canvas);
void drawTruckCrane(SpriteCanvas& canvas);
void drawTrailerTruck(SpriteCanvas& canvas);
void drawRoadRoller(SpriteCanvas& canvas);
void drawMixerTruck(SpriteCanvas& canvas);
void drawRobotArm(SpriteCanvas& canvas);
void drawRocket(SpriteCanvas& canvas);

void drawBrick(SpriteCanvas& canvas);
void drawPipe(SpriteCanvas& canvas);
void drawPipeBend(SpriteCanvas& canvas);
void drawPaintPot(SpriteCanvas& canvas);
void drawBrush(SpriteCanvas& canvas);
void drawHand(SpriteCanvas& canvas); // a right hand

} // namespace sw::render::sprites
