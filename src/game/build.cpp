// Construction: selecting a kind, placing it, demolition, fortification, cancel, the cell report, removal.
#include "catalogue.h"
#include "game.h"
#include "num.h"

namespace zarvel {

bool Game::busy() const { return false; }
void Game::sayBusy() {}
void Game::imHoomClick(std::string_view) {}
void Game::SayNoResources() {}
void Game::imPoleClick() {}
void Game::buildModeClick() {}
void Game::demolishBranch() {}
void Game::fortifyBranch() {}
void Game::cellReport() {}
void Game::imPustoClick() {}
void Game::imUkrepitClick() {}
void Game::imOtmenaClick() {}
void Game::RemoveBuilding() {}

}  // namespace zarvel
