#pragma once
// What the main menu, the play menu and the credits share: the title background,
// a column that slides in sideways when the screen starts and out again before
// the next screen is installed, and the link buttons of the build (the portal,
// the maker, the store), which never slide and work from the first frame.
//
// A choice makes the next screen at once and asks to leave; the next update
// disables the column's buttons and starts the slide-out; the update after the
// slide-out has ended installs the next screen. So no click ever replaces the
// screen from inside its own handler, and a screen is installed once.
#include <initializer_list>
#include <memory>
#include <vector>

#include "Engine/GameState.h"
#include "Engine/SpriteBitmap.h"
#include "GUI/SpriteHighlightButton.h"

class MenuScreen : public GameState {
 public:
  enum class MenuStep : unsigned { Idle = 0, LeaveRequested = 1, SwitchNow = 2 };

  // Updates every picture and button, then steps the column.
  void update() override;
  void destroy() override;

  void onOstravelleHandler();
  void onMardovenHandler();
  void onAndroidHandler();

  MenuStep state = MenuStep::Idle;
  std::unique_ptr<GameState> nextState;  // made at the choice, installed after the slide-out
  std::unique_ptr<SpriteBitmap> background;
  std::unique_ptr<SpriteBitmap> logo;  // the menus' title; none on the credits
  // Made only in the builds that have them (see addLinkButtons).
  std::unique_ptr<SpriteHighlightButton> ostravelleButton, mardovenButton, androidButton;

 protected:
  // The column: title buttons come to rest at this x, from this y down, one
  // under the other, 12 pixels apart.
  static constexpr double COLUMN_X = 300;
  static constexpr double FIRST_ROW_Y = 300;
  static constexpr double ROW_STEP = 32 + 12;

  explicit MenuScreen(platform::Container* mainMC);

  // A black stage, the title background and, with `withLogo`, the title logo.
  void addBackdrop(bool withLogo);
  // Puts a part of the column at startX; it slides to restX at the start and out
  // to endX when the screen leaves. A button of the column is disabled then.
  void addSlider(SpriteBitmap& part, double startX, double restX, double endX, SpriteButton* button = nullptr);
  // The column's buttons: the shown ones stacked from FIRST_ROW_Y down, each a
  // slider to COLUMN_X that comes in from the right and leaves to the left
  // (`fromRight`), or the other way round.
  void addColumn(std::initializer_list<SpriteButton*> buttons, bool fromRight);
  // The portal's emblem (portal build), the maker's emblem (shown disabled on
  // Android) and the store button (all builds but Android).
  void addLinkButtons();
  // Starts every part's slide-in; the leader's arrival calls finishedAnimation().
  void slideIn(const SpriteBitmap& leader);
  // A choice: `next` is installed once the column has slid out. Ignored while a
  // choice is already under way.
  void leaveFor(std::unique_ptr<GameState> next);

  // The slide-in has ended.
  virtual void finishedAnimation() {}
  // The slide-out has ended: the next update installs the next screen.
  void finishedEndAnimation() { state = MenuStep::SwitchNow; }

 private:
  struct Slider {
    SpriteBitmap* part;
    SpriteButton* button;
    double restX;
    double endX;
  };
  void slideOut();

  std::vector<Slider> sliders_;
  const SpriteBitmap* leader_ = nullptr;
  bool leaving_ = false;
};
