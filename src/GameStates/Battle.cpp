#include "GameStates/Battle.h"

namespace {

// Until the battle screen lands: a screen that only holds its level.
class PendingBattle final : public GameState, public BattleScreen {
 public:
  PendingBattle(platform::Container* mainMC, std::shared_ptr<LevelData> level)
      : GameState(mainMC), level_(std::move(level)) {}
  BattleScreen* battleScreen() override { return this; }
  const LevelData* level() const override { return level_.get(); }
  bool surrenderAllowed() const override { return false; }
  void surrender() override {}

 private:
  std::shared_ptr<LevelData> level_;
};

}  // namespace

std::unique_ptr<GameState> makeBattle(platform::Container* mainMC, std::shared_ptr<LevelData> level) {
  return std::make_unique<PendingBattle>(mainMC, std::move(level));
}
