/*
 * Splits a script line into words and reads those words as numbers under strict checks. The words
 * from tokenise go into a CommandLine, which keeps the command's name at index 0 and passes its
 * arguments to parseNumber or parseWhole. Refusals are thrown as CommandError, so a caller gets
 * either a fully checked value or an exception.
 */
#include "command_line.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace sim {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\v' || c == '\f'; }

}  // namespace

std::string inQuotes(std::string_view word) { return "\"" + std::string(word) + "\""; }

std::vector<std::string> tokenise(std::string_view line) {
  // With no '#', find gives npos and substr keeps the whole line. The cut also falls inside a
  // word: "tap a#b" yields "tap" and "a".
  line = line.substr(0, line.find('#'));
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && isBlank(line[i])) ++i;
    const size_t start = i;
    while (i < line.size() && !isBlank(line[i])) ++i;
    // Trailing blanks leave start at the end of the line, where an empty word would otherwise be
    // added.
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

double parseNumber(std::string_view word, std::string_view what) {
  double value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // from_chars reads "inf" and "nan", which no coordinate, time or draw may be.
  if (word.empty() || error != std::errc{} || stop != end || !std::isfinite(value)) {
    throw CommandError(std::string(what) + " must be a finite number, not " + inQuotes(word));
  }
  return value;
}

long long parseWhole(std::string_view word, std::string_view what, long long min, long long max) {
  long long value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // A word read only in part is refused: "1.5" stops at the dot, short of end.
  if (word.empty() || error != std::errc{} || stop != end || value < min || value > max) {
    throw CommandError(std::string(what) + " must be a whole number from " + std::to_string(min) + " to " +
                       std::to_string(max) + ", not " + inQuotes(word));
  }
  return value;
}

std::uint64_t parseSeed(std::string_view word) {
  std::uint64_t value = 0;
  const char* end = word.data() + word.size();
  const auto [stop, error] = std::from_chars(word.data(), end, value);
  // Reading into an unsigned type refuses a minus sign, so "-1" fails instead of wrapping round.
  if (word.empty() || error != std::errc{} || stop != end) {
    throw CommandError("the seed must be a whole number from 0 to " +
                       std::to_string(std::numeric_limits<std::uint64_t>::max()) + ", not " + inQuotes(word));
  }
  return value;
}

CommandLine::CommandLine(std::vector<std::string> words) : words_(std::move(words)) {
  if (words_.empty()) throw CommandError("an empty line has no command");
}

void CommandLine::expectArguments(size_t min, size_t max, std::string_view usage) const {
  const size_t count = argumentCount();
  if (count < min || count > max) {
    throw CommandError("wrong number of arguments (" + std::to_string(count) + "); usage: " + std::string(usage));
  }
}

const std::string& CommandLine::text(size_t index) const {
  // Index 0 is the word after the name, so with two words index 0 passes and index 1 throws.
  if (index + 1 >= words_.size()) {
    throw CommandError("argument " + std::to_string(index + 1) + " is missing");
  }
  return words_[index + 1];
}

double CommandLine::number(size_t index, std::string_view what) const { return parseNumber(text(index), what); }

int CommandLine::whole(size_t index, std::string_view what, int min, int max) const {
  // The cast loses nothing, since parseWhole has already held the value between two ints.
  return static_cast<int>(parseWhole(text(index), what, min, max));
}

}  // namespace sim
