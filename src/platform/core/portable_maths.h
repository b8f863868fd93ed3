#pragma once

// Sine, cosine, tangent and their inverses computed by the program itself, from + - * / and sqrt
// alone, so that every build of the game gets the same bits: the desktop's maths library (glibc's)
// and the browser's (musl's) round some of these results otherwise, and a physics step fed a
// different last bit drifts apart within a level. Within the game, call these rather than
// std::sin and friends. Angles are in radians.
//
// Accuracy: the double ones within about 1 ulp; the float ones are computed in double and
// rounded once, so they are correctly rounded but for very rare arguments. Zeros keep their sign,
// infinities and NaN give what the C library's functions give (NaN for sin of infinity, and
// atan2's quadrants and signed zeros as C specifies).
//
// The same functions also stand in for the C library's sinf, cosf, sincosf, tanf, asinf, acosf
// and atan2f in the whole program (see portable_maths.cpp), so libraries that call those, the
// physics engine and GLM's templates, compute the same in every build too.
namespace sw::maths {

double sin(double x);
double cos(double x);
double atan2(double y, double x);

float sin(float x);
float cos(float x);
void sincos(float x, float& sine, float& cosine);
float tan(float x);
float asin(float x);
float acos(float x);
float atan2(float y, float x);

} // namespace sw::maths
