#pragma once
// HTTP GET with a time-out on libcurl's multi interface. Nothing blocks: an engine's client
// polls once per frame on the main thread (Phase::Input), and completion callbacks run there,
// during the poll. Only http and https are allowed; certificates and host names are checked.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/net/HttpRequest.h"

namespace hw {

class Engine;

class HttpClient {
 public:
  using Callback = std::function<void(const HttpRequest&)>;

  // With an engine, Poll runs in its input phase; without one, the owner calls Poll.
  explicit HttpClient(Engine* engine = nullptr);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The engine's client, created and hooked into the frame on first use.
  static HttpClient& Of(Engine& engine);

  // Starts a GET. The time-out covers the whole request in real seconds; 0 or less means none.
  // A refused URL fails at the next poll, so callbacks always run from a poll.
  std::shared_ptr<HttpRequest> Get(std::string url, float timeoutSeconds, Callback onDone = {});
  // Stops a pending request; it reads as an error and its callback never runs.
  void Abort(const std::shared_ptr<HttpRequest>& request);

  // Answers are read up to this many bytes; a longer one fails as an error with no body.
  static constexpr std::size_t kDefaultMaxBodyBytes = 1u << 20;
  // For requests started afterwards.
  void SetMaxBodyBytes(std::size_t bytes) { maxBodyBytes_ = bytes; }
  std::size_t maxBodyBytes() const { return maxBodyBytes_; }

  // Advances the transfers and delivers the finished ones.
  void Poll();
  std::size_t pendingCount() const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::size_t maxBodyBytes_ = kDefaultMaxBodyBytes;
  ScopedConnection pollSystem_;
};

}  // namespace hw
