/*
 * Replaces disk, portal and network with public fields that a caller sets beforehand and inspects
 * afterwards. Storage and the portal client answer at once, while the loader queues each request
 * with its outcome and runs callbacks only from poll().
 */
#include "Platform/Headless.h"

#include <algorithm>

namespace platform {

Storage::ReadResult MemoryStorage::read(std::string_view name, std::string& out) {
  const auto it = records.find(name);
  // A missing record is reported as Missing even when unreadable is set; out is left alone unless
  // the read succeeds.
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
  // Copied before the erase, which invalidates the iterator.
  setAsideRecords.push_back(it->second);
  records.erase(it);
  return true;
}

bool RecordingPortalClient::connect(std::string& error) {
  // Refused attempts count too.
  ++connects;
  if (failConnect) error = "the portal refused the connection";
  return !failConnect;
}

bool RecordingPortalClient::submit(std::string_view key, std::int64_t value, std::string& error) {
  if (failSubmit) {
    error = "the portal refused the statistic";
    return false;
  }
  // Only accepted statistics are recorded.
  submitted.emplace_back(std::string(key), value);
  return true;
}

ScriptedLoader::Outcome ScriptedLoader::next() {
  if (outcomes.empty()) return Outcome::IoError;
  const Outcome outcome = outcomes.front();
  outcomes.pop_front();
  return outcome;
}

void ScriptedLoader::load(std::string_view url, Callbacks<std::span<const std::byte>> callbacks) {
  requested.emplace_back(url);
  // The outcome is taken when the load is requested, so the script follows request order, whatever
  // poll() does later.
  pending_.push_back({next(), std::move(callbacks), {}, false});
}

void ScriptedLoader::loadModule(std::string_view url, std::string_view,
                                Callbacks<std::shared_ptr<PortalClient>> callbacks) {
  requested.emplace_back(url);
  pending_.push_back({next(), {}, std::move(callbacks), true});
}

std::optional<std::string> ScriptedLoader::pageParameter(std::string_view name) {
  const auto it = parameters.find(name);
  if (it == parameters.end()) return std::nullopt;
  return it->second;
}

void ScriptedLoader::poll() {
  if (pending_.empty()) return;  // an empty deque still allocates, and this runs every frame
  std::deque<Pending> ready;
  // Callbacks may start new loads, which would disturb a deque being walked. They land in the
  // emptied pending_ and wait for the next poll.
  ready.swap(pending_);
  for (Pending& p : ready) {
    const auto& ioError = p.isModule ? p.module.ioError : p.bytes.ioError;
    const auto& securityError = p.isModule ? p.module.securityError : p.bytes.securityError;
    switch (p.outcome) {
      case Outcome::Complete:
        if (p.isModule && p.module.complete) p.module.complete(client);
        // The callback gets a view into content, not a copy, so it holds only while content is
        // unchanged.
        if (!p.isModule && p.bytes.complete) p.bytes.complete(content);
        break;
      case Outcome::IoError:
        if (ioError) ioError("Error #2035: URL Not Found");
        break;
      case Outcome::SecurityError:
        if (securityError) securityError("Error #2048: Security sandbox violation");
        break;
      case Outcome::Never:
        // Goes back in the queue with no callback run, and does so again at every later poll.
        pending_.push_back(std::move(p));
        break;
    }
  }
}

bool CapturingLog::contains(std::string_view text) const {
  return std::any_of(lines.begin(), lines.end(), [text](const std::string& l) { return l.find(text) != l.npos; });
}

}  // namespace platform
