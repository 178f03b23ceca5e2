#pragma once
// The screen table and the move between screens: placed objects live over spans of screens.

#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

namespace engine {

// One placed object of the artwork: built fresh whenever its span is entered.
struct PlacedObjectDef {
  std::string name;
  std::function<NodePtr()> build;
  std::vector<int> span;  // screen numbers that hold the object
  int z = 0;              // higher draws on top
  // Runs once the new object stands in the tree, before its clips' first-frame scripts.
  std::function<void(Node&)> onCreate;

  bool spans(int screen) const;
};

struct ScreenDef {
  int number = 0;
  std::string label;
  std::function<void()> entry;
};

// A run of screen numbers, for building spans.
std::vector<int> screenRange(int first, int last);
std::vector<int> joinSpans(std::initializer_list<std::vector<int>> spans);

class ScreenDirector {
 public:
  ScreenDirector(Node& root, std::vector<ScreenDef> screens, std::vector<PlacedObjectDef> objects);

  // Enters a screen by number (launch does this for screen 1).
  void enter(int number);
  // Moves to the screen with that label; the current screen changes nothing. False if unknown.
  bool moveTo(const std::string& label);

  int current() const { return current_; }
  const std::string& currentLabel() const;
  // Attaches a hook that runs whenever an object of that name is created.
  void onCreate(const std::string& name, std::function<void(Node&)> hook);

 private:
  void arrive(const ScreenDef& screen);
  const ScreenDef* screenNumbered(int number) const;

  Node& root_;
  std::vector<ScreenDef> screens_;
  std::vector<PlacedObjectDef> objects_;
  int current_ = 0;
};

}  // namespace engine
