/*
 * Holds the one set of service pointers, which starts with just a log to standard error, so log()
 * works before a platform installs anything, while random01() answers 0 until there is a source.
 */
#include "Platform/Services.h"

#include <cstdio>
#include <string>

namespace platform {
namespace {

class StandardErrorLog final : public LogSink {
 public:
  void line(std::string_view text) override {
    std::string out(text);
    for (char& c : out) {
      if (c == '\n' || c == '\r') c = ' ';  // one line each
    }
    std::fprintf(stderr, "%s\n", out.c_str());
  }
};

}  // namespace

Services& services() {
  static StandardErrorLog standardError;
  static Services current{.log = &standardError};
  return current;
}

void log(std::string_view text) {
  if (LogSink* sink = services().log) sink->line(text);
}

double random01() {
  Random* source = services().random;
  return source ? source->next() : 0;
}

}  // namespace platform
