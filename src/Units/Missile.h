#pragma once
// What every missile on the field shares, from the archer's arrow to the
// turret's: one picture on the battlefield layer, reused shot after shot, that
// eases a fixed share of the way onto a moving point each frame and is hidden
// once it has come close to its target.
#include "Engine/SpriteBitmap.h"

// Puts the picture on the battlefield layer, deaf to the mouse; a sorted one
// also joins the depth sort.
void joinField(SpriteBitmap& picture, bool sorted);
// Makes the missile from its sheet (none leaves it without a picture) and
// puts it on the field, sorted and hidden.
void makeMissile(SpriteBitmap& missile, const PictureAsset* sheet);
// Moves the missile 1 / easing of the way to the point.
void easeMissile(SpriteBitmap& missile, double pointX, double pointY, double easing);
// Within `range` of the target's centre, in x and in y.
bool missileNear(const SpriteBitmap& missile, const SpriteBitmap& target, double range);
