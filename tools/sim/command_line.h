#pragma once
// The words of one runner command and the checked reading of its arguments.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace sim {

// A line the runner cannot run as written; the message is the answer the script gets.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The word in double quotes, as errors show what the script wrote.
std::string inQuotes(std::string_view word);

// The words of a line split on blanks; a '#' starts a comment that runs to the end of the line.
std::vector<std::string> tokenise(std::string_view line);

// A finite number in decimal notation ("12", "-0.5", "1e3"); `what` names it in the error.
double parseNumber(std::string_view word, std::string_view what);
// A whole number written with digits only, from min to max.
long long parseWhole(std::string_view word, std::string_view what, long long min, long long max);
// An unsigned 64-bit whole number, as a random seed is.
std::uint64_t parseSeed(std::string_view word);

// One command: its name and the arguments after it.
class CommandLine {
 public:
  // Words must hold at least the command's name.
  explicit CommandLine(std::vector<std::string> words);

  // The first word, which names the command.
  const std::string& name() const { return words_.front(); }
  // How many words follow the name.
  size_t argumentCount() const { return words_.size() - 1; }
  // Throws unless the count lies from min to max; usage is quoted in the error.
  void expectArguments(size_t min, size_t max, std::string_view usage) const;

  // Argument `index`, counted from 0 after the name; a CommandError when it is missing.
  const std::string& text(size_t index) const;
  // Argument `index` read by parseNumber.
  double number(size_t index, std::string_view what) const;
  // Argument `index` read by parseWhole.
  int whole(size_t index, std::string_view what, int min, int max) const;

 private:
  std::vector<std::string> words_;
};

}  // namespace sim
