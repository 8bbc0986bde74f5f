// The workforce: the building dialog with hiring and firing, the census, retraining and dismissal.
#include "catalogue.h"
#include "game.h"
#include "num.h"

namespace zarvel {

void Game::ShowBuildingDialog() {}
void Game::BPlusClick() {}
void Game::BMinusClick() {}
void Game::BOkClick() {}
void Game::BPerepisClick() {}
void Game::ShowCensus() {}
void Game::Button1Click() {}
void Game::Button2Click() {}
void Game::LPaharClick(std::string_view) {}
void Game::BitBtn1Click() {}
void Game::BPereuchitClick() {}
void Game::Button3Click(std::string_view) {}
void Game::BUvolitClick() {}

}  // namespace zarvel
