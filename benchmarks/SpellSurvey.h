#pragma once
// Casts each of the eighteen spells as the player's power spell in the last
// battle at its fullest and prints, for each, how many frames its effect lasts,
// its peak of draws in one frame and the mean and worst time of a frame while
// it runs. Returns the program's exit status.
int surveySpells();
