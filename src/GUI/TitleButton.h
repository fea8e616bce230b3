#pragma once
// The dark caption button of the menus, the map, the popups and the pause menu:
// ImgUITitleButton (182 x 32: disabled, enabled, hover) under a white caption of
// one row of 11 cells, drawn at twice its size and centred on the button.
#include <functional>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "GUI/SpriteHighlightTextButton.h"

// Makes the button with its caption, adds both to `layer` and leaves it enabled
// at (0, 0); place it with setX and setY.
std::unique_ptr<SpriteHighlightTextButton> makeTitleButton(platform::Container* mainMC, platform::Container* layer,
                                                           std::string_view caption, std::function<void()> action);

// The popups' buttons come in late: hidden, clear and disabled until they fade in.
// Both skip null buttons, so a build without one of them needs no special case.
void hideUntilFadeIn(std::initializer_list<SpriteHighlightTextButton*> buttons);
// Shows the buttons and fades them in, linearly; `done` runs when the first one is
// opaque. The buttons stay disabled: enabling them is the caller's.
void fadeIn(std::initializer_list<SpriteHighlightTextButton*> buttons, float seconds, std::function<void()> done);
