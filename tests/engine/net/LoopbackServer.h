#pragma once
// A tiny HTTP server on 127.0.0.1 for tests: "/hang" never answers, "/missing" answers 404,
// "/big" answers a body just over 1 MB without a length, "/biglength" the same with one,
// every other path answers 200 with a fixed body.
#include <atomic>
#include <cstddef>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace hw::test {

class LoopbackServer {
 public:
  static constexpr const char* kBody = "hello from loopback";
  static constexpr std::size_t kBigBodySize = (1u << 20) + 1;

  LoopbackServer();
  ~LoopbackServer();
  LoopbackServer(const LoopbackServer&) = delete;
  LoopbackServer& operator=(const LoopbackServer&) = delete;

  bool ok() const { return listenFd_ >= 0; }
  int port() const { return port_; }
  std::string Url(const std::string& path) const;
  // Request lines seen so far ("GET /x HTTP/1.1").
  std::vector<std::string> requests() const;

 private:
  void Run();
  void Serve(int fd);

  int listenFd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::vector<int> held_;  // connections left hanging, closed at the end
  mutable std::mutex mutex_;
  std::vector<std::string> requests_;
  std::thread thread_;
};

// A bound port with nobody listening, so connecting is refused.
class RefusingPort {
 public:
  RefusingPort();
  ~RefusingPort();
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

}  // namespace hw::test
