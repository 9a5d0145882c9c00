/*
 * A single background thread polls the listening socket, accepts one connection at a time, reads
 * the request head and picks an answer by path. The request line is stored under a mutex, from
 * which the test thread takes copies. Connections that should hang are kept open until the
 * destructor, which stops and joins the thread before it closes any socket. The same bind helper
 * also serves RefusingPort, which never listens.
 */
#include "tests/engine/net/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstring>

namespace hw::test {
namespace {

// Returns a bound socket that is not yet listening, or -1 with port left untouched. Binding to
// port 0 lets the system pick a free one, and getsockname reads back which it was.
int BindLoopback(int& port) {
  int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  if (fd < 0) return -1;
  sockaddr_in addr{};
  addr.sin_family = AF_INET;
  addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  addr.sin_port = 0;
  socklen_t len = sizeof addr;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 ||
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
    ::close(fd);
    return -1;
  }
  port = ntohs(addr.sin_port);
  return fd;
}

// send may take only part of the text, hence the loop. MSG_NOSIGNAL turns a client that hung up
// early, for example at its body cap, into an error return instead of a signal that kills the test
// process.
void SendAll(int fd, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    ssize_t n = ::send(fd, text.data() + sent, text.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) return;
    sent += static_cast<std::size_t>(n);
  }
}

std::string Response(const std::string& status, const std::string& body) {
  return "HTTP/1.1 " + status + "\r\nContent-Type: text/plain\r\nContent-Length: " + std::to_string(body.size()) +
         "\r\nConnection: close\r\n\r\n" + body;
}

}  // namespace

LoopbackServer::LoopbackServer() {
  listenFd_ = BindLoopback(port_);
  if (listenFd_ >= 0 && ::listen(listenFd_, 16) != 0) {
    ::close(listenFd_);
    listenFd_ = -1;
  }
  // The thread starts last, once the socket listens; after a failure there is no thread and the
  // destructor skips the join.
  if (listenFd_ >= 0) thread_ = std::thread([this] { Run(); });
}

LoopbackServer::~LoopbackServer() {
  // held_ has no lock, so it may be read here only after the join.
  stop_ = true;
  if (thread_.joinable()) thread_.join();
  for (int fd : held_) ::close(fd);
  if (listenFd_ >= 0) ::close(listenFd_);
}

std::string LoopbackServer::Url(const std::string& path) const {
  return "http://127.0.0.1:" + std::to_string(port_) + path;
}

std::vector<std::string> LoopbackServer::requests() const {
  std::lock_guard lock(mutex_);
  return requests_;
}

void LoopbackServer::Run() {
  while (!stop_) {
    pollfd p{listenFd_, POLLIN, 0};
    // The 20 ms limit lets the loop notice stop_ when no client comes; a plain accept would block
    // the join.
    if (::poll(&p, 1, 20) <= 0) continue;
    int fd = ::accept(listenFd_, nullptr, nullptr);
    if (fd >= 0) Serve(fd);
  }
}

void LoopbackServer::Serve(int fd) {
  std::string request;
  char buf[1024];
  // The blank line that ends the head may arrive split over two reads, so the whole text is
  // searched each time.
  while (request.find("\r\n\r\n") == std::string::npos && request.size() < 16384) {
    pollfd p{fd, POLLIN, 0};
    if (::poll(&p, 1, 2000) <= 0) break;
    ssize_t n = ::recv(fd, buf, sizeof buf, 0);
    if (n <= 0) break;
    request.append(buf, static_cast<std::size_t>(n));
  }
  std::string line = request.substr(0, request.find("\r\n"));
  {
    // The line is stored before the answer goes out, so a test that has its answer also finds the
    // request in the list.
    std::lock_guard lock(mutex_);
    requests_.push_back(line);
  }
  // The space after the path makes the match exact: "/biglength" does not pass for "/big".
  if (line.rfind("GET /hang ", 0) == 0) {
    // Closing the socket here would end the request early, and the client's timeout would go
    // untested.
    held_.push_back(fd);
    return;
  }
  if (line.rfind("GET /missing ", 0) == 0) {
    SendAll(fd, Response("404 Not Found", "no such page"));
  } else if (line.rfind("GET /big ", 0) == 0) {
    // No length up front: only counting what arrives can stop it.
    SendAll(fd, "HTTP/1.1 200 OK\r\nContent-Type: text/plain\r\nConnection: close\r\n\r\n" +
                    std::string(kBigBodySize, 'x'));
  } else if (line.rfind("GET /biglength ", 0) == 0) {
    SendAll(fd, Response("200 OK", std::string(kBigBodySize, 'x')));
  } else {
    SendAll(fd, Response("200 OK", kBody));
  }
  ::shutdown(fd, SHUT_WR);
  ::close(fd);
}

RefusingPort::RefusingPort() { fd_ = BindLoopback(port_); }

RefusingPort::~RefusingPort() {
  if (fd_ >= 0) ::close(fd_);
}

}  // namespace hw::test
