/*
 * Builds the names of handler families from a category, stage or ad unit, so that definition and
 * registration arrive at the same text. Each result passes through composedName, which stores a
 * text once and keeps it, so repeated calls are harmless and the returned name stays valid.
 */
#include "game/kernel/handler_names.h"

#include <string>

#include "assets/screen_numbers.h"

namespace game::handlers {
namespace {

std::string number(int n) { return std::to_string(n); }
std::string suffix(int category) { return assets::categorySuffix(category); }

}  // namespace

// The stage number comes before the category's suffix, so stage 7 of category 2 gives
// "cpuScore7b".
HandlerName liveResult(int category, int stage) { return composedName("cpuScore" + number(stage) + suffix(category)); }
HandlerName resultSaver(int category, int stage) {
  return composedName("saveScore" + number(stage) + suffix(category));
}
HandlerName stageOpener(int category, int stage) {
  return composedName("s" + number(stage) + "Click" + suffix(category));
}
// The 1 here is fixed text and not a stage; the category shows in the suffix alone.
HandlerName stageUnlocker(int category) { return composedName("Uscore1" + suffix(category)); }
HandlerName categoryOpener(int category) { return composedName("kateg" + number(category) + "Click"); }
HandlerName stageExit(int category) { return composedName("Mm" + number(category) + "Click"); }
HandlerName resultMenu(int category) { return composedName("mfClick1" + suffix(category)); }
HandlerName infoShow(int category) { return composedName("i1" + suffix(category) + "Click"); }
HandlerName infoHide(int category) { return composedName("i1a" + suffix(category) + "Click"); }
// The stage is the sole variable part, so the same stage number gives the same resolver whatever
// the category.
HandlerName scopeResolver(int stage) { return composedName("moveBulletBulletS" + number(stage)); }
// Stage unit n answers under 2n: the names run 2, 4, ... 10.
HandlerName stageAdReceived(int unit) { return composedName(kOnReceiveAd.str() + number(unit * 2)); }

}  // namespace game::handlers
