#pragma once
// The mouse's way off each screen: the buttons that lead to the next screen or
// towards it (the pause menu's SURRENDER, a popup's choice, a menu's column), in
// whatever state the screen was left. A screen with none yet is waited on; the
// logo scene, the splash and the story intro end by themselves.
#include <string>
#include <vector>

#include "Platform/Geometry.h"

class GameHarness;
class Monkey;

// Points whose click leads off the current screen or on towards that, each of
// them reachable by a press now; none while the screen must be waited on.
std::vector<platform::Point> waysOn(GameHarness& h);

// The tutorial's way off is its win, which takes a player who follows the drill
// master; the pause menu there has no SURRENDER.
bool inTutorial(GameHarness& h);

// The state of the current screen that decides its ways on, for a failure's report.
std::string describeScreen(GameHarness& h);

// Lets go of the mouse, then clicks the ways on, one at a time, until another
// screen is installed. False when none came within `limit` frames.
bool leaveByMouse(GameHarness& h, Monkey& monkey, int limit);
