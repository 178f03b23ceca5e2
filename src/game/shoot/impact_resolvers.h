#pragma once

namespace game {

class GameRoot;

// The scored-stage resolvers, the scope resolvers and the four bonus resolvers.
void defineImpactResolvers(GameRoot& game);
// arrayFrame: the pass over the holes list.
void defineHoleListPass(GameRoot& game);

}  // namespace game
