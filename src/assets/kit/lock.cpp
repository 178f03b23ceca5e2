/*
 * Builds lock cards: a hatched card, a padlock with a price or a message and, in the animated
 * form, a refusal notice, an opening flash and a "BUY" tag. The animated overlay is one clip whose
 * pose function sets the look from the frame number, while frame scripts hold it at rest, bring it
 * back after a refusal and move it away once open. The tag runs on its own ticks and reads the
 * purse through its parents. The poses find their parts by child name, so the names given while
 * building must match those lookups.
 */
#include "assets/kit/lock.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "assets/kit/coin.h"
#include "assets/kit/draw.h"
#include "assets/kit/label.h"
#include "assets/kit/palette.h"
#include "assets/object_names.h"
#include "engine/text.h"
#include "engine/tween.h"

namespace assets {
namespace {

// The card of the full area with its shadow, so the drawn card can shrink within it.
engine::Path coverArea(const LockDef& def) {
  // Matches the shadow depth makeCard passes to addShadow. A card 100 high gives an area from y =
  // -50 to y = 56.
  constexpr double kShadowDepth = 6;
  engine::Path p;
  p.rect(-def.width / 2, -def.height / 2, def.width, def.height + kShadowDepth);
  return p;
}

engine::NodePtr makeCard(const LockDef& def) {
  std::vector<engine::DrawItem> items;
  const engine::Path card = draw::roundRect(0, 0, def.width, def.height, def.radius);
  draw::addShadow(items, card, 6);
  items.push_back(draw::gradient(card, palette::kNavy, palette::kNavyDeep));
  // The path runs 3 inside the card's edge and the stroke is 3 wide, so the line covers 1.5 to 4.5
  // inside it. The radius shrinks by the same 3 to keep the corners concentric.
  items.push_back(draw::outline(draw::roundRect(0, 0, def.width - 6, def.height - 6, def.radius - 3),
                                palette::kPanelLine.withAlpha(0.9), 3));
  // Diagonal hatching reads as "closed" even before the padlock is noticed.
  const double rise = (def.height - 24) * 0.5;
  // Each stroke leans right by `rise`, and the loop ends before an upper end comes within 24 of
  // the right edge. For a 200 by 100 card, rise is 38 and strokes start at x = -76, -36 and 4. A
  // card too narrow for one stroke gets none.
  for (double x = -def.width / 2 + 24; x + rise <= def.width / 2 - 24; x += 40) {
    items.push_back(
        draw::line(x, def.height / 2 - 12, x + rise, -def.height / 2 + 12, palette::kWhite.withAlpha(0.04), 12));
  }
  return draw::shape("card", std::move(items));
}

}  // namespace

engine::NodePtr makePadlock(double size) {
  const double s = size;
  // All parts hang off the origin in proportion to the size. At size 100 the case spans x from -39
  // to 39 and y from -10 to 50, and the shackle's arc peaks at y = -48.
  const double caseW = s * 0.78, caseH = s * 0.6, caseY = s * 0.2;
  const double a = s * 0.24, top = caseY - caseH / 2;
  engine::Path u;
  // The legs reach 4 units into the case, which is added after the shackle and so hides their
  // ends.
  u.moveTo(-a, top + 4).lineTo(-a, top - s * 0.14);
  u.arc(0, top - s * 0.14, a, 180, 360);
  u.lineTo(a, top + 4);
  engine::Path uShadow = draw::moved(u, 0, 2);
  engine::NodePtr shackle = draw::shape("shackle", {engine::stroked(std::move(uShadow), palette::kSteelDark, s * 0.13),
                                                    engine::stroked(std::move(u), palette::kSilver, s * 0.11)});

  std::vector<engine::DrawItem> body;
  draw::addShadow(body, draw::roundRect(0, caseY, caseW, caseH, s * 0.12), s * 0.06);
  body.push_back(draw::solid(draw::roundRect(0, caseY + s * 0.04, caseW, caseH, s * 0.12), palette::kGoldDark));
  body.push_back(draw::solid(draw::roundRect(0, caseY, caseW, caseH, s * 0.12), palette::kGold));
  body.push_back(draw::solid(draw::roundRect(0, caseY - caseH * 0.28, caseW - s * 0.12, caseH * 0.2, s * 0.05),
                             palette::kGoldLight.withAlpha(0.7)));
  body.push_back(draw::solid(draw::circle(0, caseY - s * 0.02, s * 0.08), palette::kInk));
  body.push_back(draw::solid(draw::roundRect(0, caseY + s * 0.1, s * 0.07, s * 0.16, s * 0.03), palette::kInk));

  engine::NodePtr lock = engine::makeSprite("padlock");
  lock->addChild(std::move(shackle));
  lock->addChild(draw::shape("case", std::move(body)));
  return lock;
}

namespace {

// A caption leaves less room for the padlock: a card 100 high gives 42 with one and 56 without.
// The cap of 70 takes over on tall cards. makeLockOverlay asks for the same size to scale the
// shackle's jump.
double padlockSizeFor(const LockDef& def) { return std::min(def.height * (def.caption.empty() ? 0.56 : 0.42), 70.0); }

// The padlock and the price (or message) side by side under the caption, centred.
engine::NodePtr makeContent(const LockDef& def) {
  engine::NodePtr content = engine::makeSprite("content");
  const double s = padlockSizeFor(def);
  if (!def.caption.empty()) {
    LabelDef caption{.name = "caption",
                     .text = def.caption,
                     .y = -def.height * 0.22,
                     .size = std::min(26.0, def.height * 0.2),
                     .color = palette::kMuted};
    content->addChild(makeLabel(caption));
  }
  // With a caption on a card 100 high, the caption sits at y = -22 and this row at y = 15; alone,
  // the row is centred.
  const double rowY = def.caption.empty() ? 0 : def.height * 0.15;
  const double gap = s * 0.3;
  // A price of zero or less means the lock is not for sale by coins, and the message is shown
  // instead.
  if (def.price > 0) {
    const double textSize = s * 0.58;
    const std::string price = std::to_string(def.price);
    const double coinR = textSize * 0.46;
    const double priceW = coinR * 2 + textSize * 0.3 + textWidth(price, textSize);
    // The row is laid out from its left end, -total / 2, with 0.78 of s being the width of the
    // padlock's case. With s = 50 and priceW = 60, total is 114: the padlock's centre is at -57 +
    // 19.5 = -37.5, and the coin's at -57 + 39 + 15 + 13.34 = 10.34.
    const double total = s * 0.78 + gap + priceW;
    engine::NodePtr padlock = makePadlock(s);
    padlock->x = -total / 2 + s * 0.39;
    padlock->y = rowY - s * 0.06;
    content->addChild(std::move(padlock));
    CoinDisplayDef coin{.name = "price",
                        .textName = "priceText",
                        .amount = price,
                        .x = -total / 2 + s * 0.78 + gap + coinR,
                        .y = rowY,
                        .radius = coinR,
                        .textSize = textSize,
                        .textWidth = textWidth(price, textSize) + 10,
                        .textColor = palette::kGoldLight};
    content->addChild(makeCoinDisplay(coin));
  } else {
    const double textSize = std::min(24.0, def.height * 0.21);
    const double msgW = textWidth(def.message, textSize);
    const double lockS = s * 0.8;
    const double total = lockS * 0.78 + gap + msgW;
    engine::NodePtr padlock = makePadlock(lockS);
    padlock->x = -total / 2 + lockS * 0.39;
    padlock->y = rowY - lockS * 0.06;
    content->addChild(std::move(padlock));
    // The anchor is the text's left edge here, unlike the coin above, which is placed by its
    // centre and so adds its radius.
    LabelDef msg{.name = "message",
                 .text = def.message,
                 .x = -total / 2 + lockS * 0.78 + gap,
                 .y = rowY,
                 .width = msgW + 8,
                 .size = textSize,
                 .color = palette::kCream,
                 .align = engine::TextAlign::Left};
    content->addChild(makeLabel(msg));
  }
  return content;
}

engine::NodePtr makeRefusalTag(const LockDef& def) {
  const std::string text = "NOT ENOUGH COINS";
  const double size = 21;
  const double w = textWidth(text, size) + 34, h = 38;
  // It takes the caption's place, inside the card, so no neighbour can hide it.
  const double y = def.caption.empty() ? -def.height / 2 + h / 2 + 8 : -def.height * 0.22;
  // Without a caption the pill starts 8 below the card's top edge: on a card 100 high its centre
  // is y = -23 and it spans -42 to -4.
  engine::NodePtr tag = engine::makeSprite("refusal");
  std::vector<engine::DrawItem> items;
  draw::addShadow(items, draw::roundRect(0, y, w, h, h / 2), 4);
  items.push_back(draw::solid(draw::roundRect(0, y, w, h, h / 2), palette::kRed));
  tag->addChild(draw::shape("pill", std::move(items)));
  LabelDef label{.text = text, .y = y, .size = size};
  tag->addChild(makeLabel(label));
  // Hidden until poseLock reaches the refusal frames.
  tag->visible = false;
  return tag;
}

// Lets the poses write a ramp as (t - start) / length without a branch: it stays 0 before the
// start and 1 after the end.
double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// The look of the lock: the card as drawn, which may be smaller than the area it covers.
LockDef drawnCard(const LockDef& def) {
  LockDef drawn = def;
  // A size of zero or less keeps the full area's size on that axis. Both cards share the same
  // centre.
  if (def.cardWidth > 0) drawn.width = def.cardWidth;
  if (def.cardHeight > 0) drawn.height = def.cardHeight;
  return drawn;
}

// A gold ring that flashes out from the padlock as it opens.
engine::NodePtr makeOpenFlash(const LockDef& def) {
  engine::NodePtr flash = draw::shape("flash", {});
  flash->visible = false;
  flash->graphics.push_back(draw::outline(draw::circle(0, 0, def.height * 0.3), palette::kGoldLight, 6));
  // Eight rays 45 degrees apart, clear of the ring: for a height of 100 the ring has radius 30 and
  // the rays run from 38 to 55.
  for (int i = 0; i < 8; ++i) {
    const double a = i * engine::kPi / 4;
    const double r0 = def.height * 0.38, r1 = def.height * 0.55;
    flash->graphics.push_back(
        draw::line(r0 * std::cos(a), r0 * std::sin(a), r1 * std::cos(a), r1 * std::sin(a), palette::kGold, 5));
  }
  return flash;
}

// While the purse can pay, the price turns green beside a "BUY" tag.
void showPayable(engine::Clip& tag, int price, double shift, bool& shifted) {
  // The lock must be a direct child of the node that directly holds the coins text. If either link
  // is missing, the tag stays hidden.
  auto* lock = engine::asClip(tag.parent());
  const engine::Node* root = lock ? lock->parent() : nullptr;
  const engine::Node* purse = root ? root->child(names::kCoinsText) : nullptr;
  const engine::Text* purseText = engine::asText(const_cast<engine::Node*>(purse));
  int coins = 0;
  // Text that does not start with a number reads as 0, which cannot pay, since the tag is made
  // only for prices above 0.
  if (purseText) coins = std::atoi(purseText->text.c_str());
  const bool payable = purseText && coins >= price && lock->currentFrame() == lockFrames::kRest;
  engine::Node* content = lock ? lock->child("content") : nullptr;
  engine::Node* coin = content ? content->child("price") : nullptr;
  engine::Text* priceText = coin ? engine::asText(coin->child("priceText")) : nullptr;
  if (tag.visible != payable) tag.visible = payable;
  // Away from rest the lock's own frames set the caption and the price.
  if (!lock || lock->currentFrame() != lockFrames::kRest) return;
  if (priceText) priceText->style.color = payable ? palette::kGreenLight : palette::kGoldLight;
  // The padlock and price make room for the tag; the caption above them stays centred.
  if (content && shifted != payable) {
    // The move is relative, so `shifted` makes sure it is applied once per change; without it the
    // parts would drift further on every tick. poseLock moves the content as a whole and leaves
    // these two x values alone.
    for (const char* part : {"padlock", "price"}) {
      if (engine::Node* n = content->child(part)) n->x += payable ? -shift : shift;
    }
    shifted = payable;
  }
}

engine::ClipPtr makePayableTag(const LockDef& def) {
  // The tag follows the purse.
  engine::ClipPtr tag = draw::everyTick("payable");
  tag->visible = false;
  // The same row height makeContent uses, so the tag lines up with the price.
  const double y = def.caption.empty() ? 0 : def.height * 0.15;
  const std::string text = "BUY";
  const double size = 21;
  const double w = textWidth(text, size) + 30, h = size + 14;
  // Keeps the pill's right end at least 18 inside the card, more when the corners are large. With
  // a width of 300, a radius of 20 and w = 70, x is 150 - 35 - 18 = 97 and the pill ends at 132.
  const double x = def.width / 2 - w / 2 - std::max(18.0, def.radius * 0.6);
  std::vector<engine::DrawItem> items;
  items.push_back(draw::solid(draw::roundRect(x, y + 2, w, h, h / 2), palette::kGreenDark));
  items.push_back(draw::solid(draw::roundRect(x, y, w, h, h / 2), palette::kGreen));
  tag->addChild(draw::shape("pill", std::move(items)));
  LabelDef label{.text = text, .x = x, .y = y, .size = size};
  tag->addChild(makeLabel(label));
  const int price = def.price;
  const double shift = w / 2 + 8;
  draw::takeNoInput(*tag);
  // The lambda owns `shifted`, so each lock remembers its own state from tick to tick.
  tag->setPose(
      [price, shift, shifted = false](engine::Clip& clip, int) mutable { showPayable(clip, price, shift, shifted); });
  return tag;
}

void poseLock(engine::Clip& clip, int frame, double padlockSize) {
  engine::Node* content = clip.child("content");
  engine::Node* card = clip.child("card");
  engine::Node* tag = clip.child("refusal");
  if (!content || !card || !tag) return;
  engine::Node* padlock = content->child("padlock");
  engine::Node* shackle = padlock ? padlock->child("shackle") : nullptr;
  engine::Node* price = content->child("price");
  engine::Node* caption = content->child("caption");
  engine::Text* priceText = price ? engine::asText(price->child("priceText")) : nullptr;

  engine::Node* flash = clip.child("flash");
  // Everything goes back to the rest look before the frame's own changes, so a jump from any frame
  // to any other leaves nothing behind. Frames outside the two ranges below show just this.
  content->x = 0;
  content->scaleX = content->scaleY = 1;
  card->scaleX = card->scaleY = 1;
  content->alpha = card->alpha = 1;
  content->visible = card->visible = true;
  if (flash) flash->visible = false;
  tag->visible = false;
  tag->alpha = 1;
  if (caption) caption->visible = true;
  if (shackle) shackle->y = 0;
  if (priceText) priceText->style.color = palette::kGoldLight;

  if (frame > lockFrames::kRest && frame < lockFrames::kRefusalEnd) {
    const double t = frame - 2;
    // A shake with a period of 6 frames that dies out over 24: t = 1 gives about 9.1, t = 3 gives
    // 0.
    if (t < 24) content->x = 11 * std::sin(t * engine::kPi / 3) * (1 - t / 24);
    if (priceText && t < 44) priceText->style.color = palette::kRedLight;
    tag->visible = true;
    // Fades in over 6 frames and out over the 12 that end at t = 67, so the tag is opaque from t =
    // 6 to t = 55.
    tag->alpha = clamp01(t / 6) * clamp01((67 - t) / 12);
    // The two share one place, so they swap at half strength: the caption is hidden from t = 3 to
    // t = 61.
    if (caption) caption->visible = tag->alpha < 0.5;
  } else if (frame >= lockFrames::kUnlock) {
    // The shackle springs, the padlock pops, then the card snaps shut to nothing: every frame
    // shows whole, opaque shapes rather than the card and the button blended.
    const double t = frame - lockFrames::kUnlock;
    // Negative y is up. The ease overshoots before settling, so a padlock size of 50 ends with the
    // shackle 12 higher after 4 frames.
    if (shackle) shackle->y = -padlockSize * 0.24 * engine::backEaseOut(clamp01(t / 4));
    const double pop = 1 + 0.18 * engine::backEaseOut(clamp01((t - 2) / 5));
    // Closing starts at t = 8, after the pop has settled at t = 7, and takes 7 frames. The square
    // makes it start slowly: size is about 0.82 at t = 11 and 0 at t = 15.
    const double shut = clamp01((t - 8) / 7);
    const double size = (1 - shut * shut);
    content->scaleX = content->scaleY = pop * size;
    card->scaleX = size;
    card->scaleY = size;
    content->visible = card->visible = size > 0.02;
    if (flash) {
      // Runs from t = 6 to t = 16, growing from 0.6 to 1.8 times its drawn size; at t = 11 the
      // scale is 1.2 and the alpha 0.75.
      const double f = clamp01((t - 6) / 10);
      flash->visible = t >= 6 && f < 1;
      flash->scaleX = flash->scaleY = 0.6 + 1.2 * f;
      flash->alpha = 1 - f * f;
    }
  }
}

}  // namespace

engine::ClipPtr makeLockOverlay(const LockDef& def) {
  // kGone is the frame count as well as the last frame, so its script runs at the very end.
  engine::ClipPtr clip = engine::makeClip(def.name, lockFrames::kGone);
  clip->x = def.x;
  clip->y = def.y;
  clip->mouseChildren = false;
  const LockDef drawn = drawnCard(def);
  // Taps meet the whole area however small the card draws or shrinks while it opens.
  engine::NodePtr cover = draw::clearArea("cover", coverArea(def));
  cover->mouseEnabled = false;
  clip->addChild(std::move(cover));
  // Added bottom first, so the notice and the flash draw over the padlock and price. poseLock
  // expects these as direct children of the clip.
  clip->addChild(makeCard(drawn));
  clip->addChild(makeContent(drawn));
  clip->addChild(makeRefusalTag(drawn));
  clip->addChild(makeOpenFlash(drawn));
  if (def.price > 0) clip->addChild(makePayableTag(drawn));

  const double padlockSize = padlockSizeFor(drawn);
  clip->setPose([padlockSize](engine::Clip& c, int frame) { poseLock(c, frame, padlockSize); });
  // The label carries the lock's own name, so going to that name starts the opening.
  clip->setLabel(def.name, lockFrames::kUnlock);
  clip->setFrameScript(lockFrames::kRest, [](engine::Clip& c) { c.stop(); });
  // A refusal is played by letting the clip run on from rest; this returns it there, ready for the
  // next one.
  clip->setFrameScript(lockFrames::kRefusalEnd, [](engine::Clip& c) { c.gotoAndStop(lockFrames::kRest); });
  // The overlay is moved, not removed. poseLock never writes the clip's own y, so it stays there
  // on whatever frame follows.
  clip->setFrameScript(lockFrames::kGone, [](engine::Clip& c) { c.y = lockFrames::kGoneY; });
  return clip;
}

// The still form: no frames, poses, notice or "BUY" tag. It draws at def.width by def.height and
// ignores cardWidth and cardHeight.
engine::NodePtr makeLockCover(const LockDef& def) {
  engine::NodePtr cover = engine::makeSprite(def.name);
  cover->x = def.x;
  cover->y = def.y;
  cover->mouseChildren = false;
  cover->addChild(makeCard(def));
  cover->addChild(makeContent(def));
  return cover;
}

}  // namespace assets
