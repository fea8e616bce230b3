// The game's program, the same on the desktop and in the browser: the loading
// screen over the start-up work, then the game.
#include <memory>

#include "Engine/AssetArchive.h"
#include "Launcher.h"
#include "Platform/Archive.h"
#include "Platform/Program.h"
#include "StartupWork.h"

namespace {

class VornholmProgram final : public platform::Program {
 public:
  VornholmProgram() { assets::open(platform::bootArchiveBytes()); }
  platform::Stage& stage() override { return launcher_.stage(); }
  void frame() override { launcher_.frame(); }
  void focusLost() override { launcher_.focusLost(); }
  void focusGained() override { launcher_.focusGained(); }

 private:
  StartupWork work_;
  Launcher launcher_{work_};
};

}  // namespace

int main() {
  return platform::runProgram([] { return std::make_unique<VornholmProgram>(); });
}
