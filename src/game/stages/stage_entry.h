#pragma once

namespace game {

class GameRoot;
struct StageRow;

// The one entry script of every stage screen, driven by its row.
void enterStage(GameRoot& game, const StageRow& row);

}  // namespace game
