// What the two lines under the map say: the cell under the pointer and the control under the mouse.
#include "catalogue.h"
#include "game.h"

namespace zarvel {

void Game::imPoleMouseMove(int, int) {}
void Game::imHoomMouseMove(std::string_view) {}
void Game::BPlusMouseMove(std::string_view) {}
void Game::LPaharMouseMove(std::string_view) {}
void Game::imOtmenaMouseMove(std::string_view) {}

}  // namespace zarvel
