/*
 * Fills a command's fixed array of arguments and prints its numbers. A text or picture takes place
 * 1 without writing a number there, which keeps the later positions in step with the accessors.
 */
#include "LevelDatas/ScriptCommand.h"

#include <cstdlib>
#include <sstream>
#include <utility>

ScriptCommand::ScriptCommand(std::uint32_t code, std::initializer_list<double> arguments) : code_(code) {
  // Every code has at most five arguments; a longer list is a fault in the code that made it.
  if (arguments.size() > values_.size()) std::abort();
  for (double value : arguments) values_[arguments_++] = value;
}

ScriptCommand::ScriptCommand(std::uint32_t code, std::string text, std::initializer_list<double> arguments)
    : code_(code), arguments_(1), numericFirst_(false), text_(std::move(text)) {
  // One place belongs to the text, so at most four numbers fit.
  if (arguments.size() >= values_.size()) std::abort();
  for (double value : arguments) values_[arguments_++] = value;
}

// Keeps only the address, so the picture must outlive the command.
ScriptCommand::ScriptCommand(std::uint32_t code, const PictureAsset& picture)
    : code_(code), arguments_(1), numericFirst_(false), picture_(&picture) {}

std::string ScriptCommand::toString() const {
  std::ostringstream out;
  out << code_;
  for (int position = numericFirst_ ? 1 : 2; position <= arguments_; ++position) out << ',' << number(position);
  return out.str();
}
