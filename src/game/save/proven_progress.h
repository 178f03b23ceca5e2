#pragma once
// What the rest of a save proves about a record it lacks. The main menu creates the unlock
// record before any stage can be played, so a save that holds a category's medals or scores
// but no unlock record lost it to damage; the category was bought, and it stays bought.

#include "engine/store.h"
#include "game/save/record_layout.h"

namespace game {

// The fields of a record for layout that store proves, to stand in place of their created
// values; none for a record nothing proves (every record of a new game).
engine::Record provenFields(const RecordLayout& layout, const engine::Store& store);

}  // namespace game
