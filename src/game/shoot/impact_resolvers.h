#pragma once

#include <vector>

#include "game/kernel/handler_name.h"

namespace game {

class GameRoot;

// The resolvers of the ranges, the intro and the scope.
void defineScoredResolvers(GameRoot& game);
// The 23 resolvers of the scored stages and the intro, in the intro's order: the thirteen of
// the ranges (categories 1 to 3 and the intro), then the ten of the scope (category 4).
std::vector<HandlerName> scoredResolverNames();
std::vector<HandlerName> rangeResolverNames();
std::vector<HandlerName> scopeResolverNames();
// arrayFrame: the pass over the holes list.
void defineHoleListPass(GameRoot& game);

}  // namespace game
