#pragma once

namespace game {

class GameRoot;

// The four bonus resolvers: each acts on the first of its stage's targets under the probe.
void defineBonusResolvers(GameRoot& game);

}  // namespace game
