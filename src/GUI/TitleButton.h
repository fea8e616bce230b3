#pragma once
// The dark caption button of the menus, the map, the popups and the pause menu:
// ImgUITitleButton (182 x 32: disabled, enabled, hover) under a white caption of
// one row of 11 cells, drawn at twice its size and centred on the button.
#include <functional>
#include <memory>
#include <string_view>

#include "GUI/SpriteHighlightTextButton.h"

// Makes the button with its caption, adds both to `layer` and leaves it enabled
// at (0, 0); place it with setX and setY.
std::unique_ptr<SpriteHighlightTextButton> makeTitleButton(platform::Container* mainMC, platform::Container* layer,
                                                           std::string_view caption, std::function<void()> action);
