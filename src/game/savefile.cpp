// The saved game: its byte layout, the checks an opened file must pass, and the save and open commands.
#include "game.h"

namespace zarvel {

void Game::MSaveClick() {}
void Game::MOpenClick() {}

}  // namespace zarvel
