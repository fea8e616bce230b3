#include "Platform/Headless.h"

#include <algorithm>

namespace platform {

Storage::ReadResult MemoryStorage::read(std::string_view name, std::string& out) {
  const auto it = records.find(name);
  if (it == records.end()) return ReadResult::Missing;
  if (unreadable) return ReadResult::Unreadable;
  out = it->second;
  return ReadResult::Ok;
}

bool MemoryStorage::write(std::string_view name, std::string_view data) {
  if (full) return false;
  records.insert_or_assign(std::string(name), std::string(data));
  return true;
}

bool MemoryStorage::setAside(std::string_view name) {
  const auto it = records.find(name);
  if (it == records.end()) return false;
  setAsideRecords.push_back(it->second);
  records.erase(it);
  return true;
}

void ScriptedLoader::load(std::string_view url, Callbacks callbacks) {
  requested.emplace_back(url);
  Outcome outcome = Outcome::IoError;
  if (!outcomes.empty()) {
    outcome = outcomes.front();
    outcomes.pop_front();
  }
  pending_.emplace_back(outcome, std::move(callbacks));
}

void ScriptedLoader::poll() {
  std::deque<std::pair<Outcome, Callbacks>> ready;
  ready.swap(pending_);
  for (auto& [outcome, callbacks] : ready) {
    switch (outcome) {
      case Outcome::Complete:
        if (callbacks.complete) callbacks.complete({});
        break;
      case Outcome::IoError:
        if (callbacks.ioError) callbacks.ioError("Error #2035: URL Not Found");
        break;
      case Outcome::SecurityError:
        if (callbacks.securityError) callbacks.securityError("Error #2048: Security sandbox violation");
        break;
      case Outcome::Never:
        pending_.emplace_back(outcome, std::move(callbacks));
        break;
    }
  }
}

bool CapturingLog::contains(std::string_view text) const {
  return std::any_of(lines.begin(), lines.end(), [text](const std::string& l) { return l.find(text) != l.npos; });
}

}  // namespace platform
