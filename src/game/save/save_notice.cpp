/*
 * Puts up cards that tell the player the save is not being kept or was repaired, on the main menu
 * and in the options panel. showSaveNotice reads the store's current notice, takes down outdated
 * cards and builds new ones. The retry click asks the store to try again and then runs
 * showSaveNotice once more, so the cards follow the outcome. A flag in the game state keeps the
 * repair message from coming back once it has been used.
 */
#include "game/save/save_notice.h"

#include <algorithm>
#include <string>

#include "assets/kit/save_notice.h"
#include "assets/object_names.h"
#include "assets/sounds/sound_names.h"
#include "engine/store.h"
#include "game/kernel/game_root.h"
#include "game/kernel/handler_names.h"

namespace game {
namespace {

using engine::EventKind;

// The main menu's notice sits in the free corner beside the title, over the menu's backdrop and
// under its panels; the options panel's sits in the free space beside its close button.
constexpr const char* kMenuBackdrop = "gmenu_back";
constexpr double kMenuX = 180, kMenuY = 130, kMenuWidth = 340;
constexpr double kPanelX = -137, kPanelY = 245, kPanelWidth = 680;

constexpr const char* kNotKeptTitle = "PROGRESS NOT SAVED";
constexpr const char* kNotKept = "This run's progress is not being kept.";
constexpr const char* kRetry = "TRY AGAIN";
constexpr const char* kRepairedTitle = "SAVE REPAIRED";
constexpr const char* kRepaired = "Your save was damaged. Everything that could still be read was kept.";

// The functions that put up a card do not look for an existing one, so this must run first to keep
// one card per holder. A null holder means that screen is not up.
void takeDown(engine::Node* holder) {
  if (!holder) return;
  if (engine::Node* notice = holder->child(assets::names::kSaveNotice)) holder->removeChild(notice);
}

void registerClick(GameRoot& game, std::string path, const assets::SaveNoticeDef& def, HandlerName handler) {
  // With an action the click belongs to the card's button; without one, as on the repair card, it
  // belongs to the card itself.
  if (!def.action.empty()) path += std::string("/") + assets::names::kSaveRetry;
  game.on(path, EventKind::Click, handler);
}

// The backdrop takes no input, so the card stands on the screen's root just above it, and
// counts as part of the backdrop's placed object: it leaves with the main menu.
void putUpOnMenu(GameRoot& game, assets::SaveNoticeDef def, HandlerName handler) {
  engine::Node& root = game.runtime().root();
  const auto& children = root.children();
  const auto backdrop =
      std::find_if(children.begin(), children.end(), [](const engine::NodePtr& c) { return c->name == kMenuBackdrop; });
  if (backdrop == children.end()) return;
  def.name = assets::names::kSaveNotice;
  engine::NodePtr card = assets::makeSaveNotice(def);
  card->definition = (*backdrop)->definition;
  // The index is the backdrop's plus one: with the backdrop at 0 the card goes in at 1, and the
  // children after it move up.
  root.addChildAt(std::move(card), static_cast<std::size_t>(backdrop - children.begin()) + 1);
  registerClick(game, assets::names::kSaveNotice, def, handler);
}

void putUpInPanel(GameRoot& game, assets::SaveNoticeDef def, HandlerName handler) {
  engine::Node* panel = game.find(assets::names::kOptionsPanel);
  if (!panel) return;
  def.name = assets::names::kSaveNotice;
  panel->addChild(assets::makeSaveNotice(def));
  registerClick(game, std::string(assets::names::kOptionsPanel) + "/" + assets::names::kSaveNotice, def, handler);
}

}  // namespace

void defineSaveNoticeHandlers(GameRoot& game) {
  game.define(handlers::kSaveRetryClick, [&game] {
    game.playSound(assets::sounds::kClick);
    if (engine::Store* store = game.services().store) store->retry();
    showSaveNotice(game);
  });
  game.define(handlers::kSaveNoticeClose, [&game] {
    game.playSound(assets::sounds::kClick);
    takeDown(&game.runtime().root());
  });
}

void showSaveNotice(GameRoot& game) {
  const engine::Store* store = game.services().store;
  const engine::StoreNotice notice = store ? store->notice() : engine::StoreNotice{};
  engine::Node* menu = game.find(kMenuBackdrop) ? &game.runtime().root() : nullptr;
  engine::Node* panel = game.find(assets::names::kOptionsPanel);
  // A notice the player has closed stays closed; one still true is put up afresh, with its words.
  const engine::Node* shown = menu ? menu->child(assets::names::kSaveNotice) : nullptr;
  // A card without a retry button is the repair card. It stays while the save is kept, because its
  // flag is already set and, once taken down, it would not be put up again.
  const bool repairShowing = shown && !shown->child(assets::names::kSaveRetry) && notice.kept;
  if (!repairShowing) takeDown(menu);
  takeDown(panel);
  if (!notice.kept) {
    std::string body = std::string(kNotKept) + " " + notice.why;
    // Both messages share the one menu card. The first time, the repair sentence stands in front;
    // a later refresh finds the flag set and shows the failure alone.
    if (notice.repaired && !game.state().saveRepairTold) body = std::string(kRepaired) + " " + body;
    game.state().saveRepairTold = game.state().saveRepairTold || notice.repaired;
    putUpOnMenu(game,
                {.title = kNotKeptTitle, .body = body, .action = kRetry, .x = kMenuX, .y = kMenuY, .width = kMenuWidth},
                handlers::kSaveRetryClick);
    putUpInPanel(game,
                 {.title = kNotKept,
                  .body = notice.why,
                  .action = kRetry,
                  .x = kPanelX,
                  .y = kPanelY,
                  .width = kPanelWidth,
                  .compact = true},
                 handlers::kSaveRetryClick);
    return;
  }
  // Without the menu the flag stays unset here, so the message waits for a call made while the
  // menu is up.
  if (notice.repaired && !game.state().saveRepairTold && menu) {
    game.state().saveRepairTold = true;
    putUpOnMenu(
        game,
        {.title = kRepairedTitle, .body = kRepaired, .x = kMenuX, .y = kMenuY, .width = kMenuWidth, .warning = false},
        handlers::kSaveNoticeClose);
  }
}

}  // namespace game
