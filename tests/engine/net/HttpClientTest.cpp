/*
 * These tests run HttpClient over real sockets against a server thread inside the same process. A
 * request begun with Get makes progress while the engine is stepped, so a test starts one, loops
 * in StepUntil and then reads the outcome from the shared request object. Record supplies a
 * callback that notes how often, with which request and on which thread it ran. The fixture gives
 * a test its own server and engine, so request lists and pending counts start from zero.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "engine/core/Engine.h"
#include "engine/net/HttpClient.h"
#include "tests/engine/net/LoopbackServer.h"

namespace hw::test {
namespace {

class HttpClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("no_proxy", "127.0.0.1", 1);  // a proxy from the environment must not take loopback calls
    // The server is built as a member before SetUp runs; a failed bind or listen shows here and
    // keeps the test body from running.
    ASSERT_TRUE(server.ok());
  }

  // Frames until the condition holds; the wall-clock cap only keeps a broken build from hanging.
  bool StepUntil(const std::function<bool()>& done) {
    auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(15);
    while (!done()) {
      // A false return makes the caller's ASSERT_TRUE end the test, so later checks don't read a
      // request that is still pending.
      if (std::chrono::steady_clock::now() > giveUp) return false;
      engine.Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // The callback from Record holds a reference to this struct, so it must outlive any step that
  // can still deliver the answer.
  struct Calls {
    int count = 0;
    const HttpRequest* last = nullptr;
    std::thread::id thread;
  };
  HttpClient::Callback Record(Calls& calls) {
    return [&calls](const HttpRequest& r) {
      ++calls.count;
      calls.last = &r;
      calls.thread = std::this_thread::get_id();
    };
  }

  // Declaration order matters: http is looked up from engine, and on teardown the engine goes
  // before the server it may still be connected to.
  LoopbackServer server;
  Engine engine{1};
  HttpClient& http = HttpClient::Of(engine);
};

TEST_F(HttpClientTest, AnswerArrivesThroughTheFramePollOnTheMainThread) {
  Calls calls;
  auto r = http.Get(server.Url("/hello"), 5, Record(calls));
  // No frame has run since Get, so even a very fast answer can't show yet.
  EXPECT_EQ(r->status(), HttpStatus::Pending);
  ASSERT_TRUE(StepUntil([&] { return r->isDone(); }));

  EXPECT_EQ(r->status(), HttpStatus::Done);
  EXPECT_EQ(r->httpCode(), 200);
  EXPECT_EQ(r->body(), LoopbackServer::kBody);
  EXPECT_TRUE(r->error().empty());
  EXPECT_EQ(calls.count, 1);
  // The callback gets the same object that Get returned, not a copy.
  EXPECT_EQ(calls.last, r.get());
  EXPECT_EQ(calls.thread, std::this_thread::get_id());
  ASSERT_EQ(server.requests().size(), 1u);
  EXPECT_EQ(server.requests()[0], "GET /hello HTTP/1.1");
  EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(HttpClientTest, ErrorStatusIsAnAnswerAndARefusedPortIsNot) {
  // Holding the port bound for the whole test keeps another process from taking it and answering.
  RefusingPort closed;
  auto missing = http.Get(server.Url("/missing"), 5);
  auto refused = http.Get("http://127.0.0.1:" + std::to_string(closed.port()) + "/x", 5);
  ASSERT_TRUE(StepUntil([&] { return missing->isDone() && refused->isDone(); }));

  EXPECT_EQ(missing->status(), HttpStatus::Done);
  EXPECT_EQ(missing->httpCode(), 404);
  EXPECT_EQ(missing->body(), "no such page");

  EXPECT_EQ(refused->status(), HttpStatus::Error);
  // No HTTP answer came, so the code stays 0, while the 404 above counts as Done with its body
  // kept.
  EXPECT_EQ(refused->httpCode(), 0);
  EXPECT_FALSE(refused->error().empty());
}

TEST_F(HttpClientTest, SilentServerTimesOutWithoutHoldingUpOtherRequests) {
  Calls hangCalls;
  // The server keeps this connection open without a word, so only the 0.4 s limit can end it. The
  // quick request has to finish within that time for the Pending check below to hold.
  auto hang = http.Get(server.Url("/hang"), 0.4f, Record(hangCalls));
  auto quick = http.Get(server.Url("/quick"), 5);
  ASSERT_TRUE(StepUntil([&] { return quick->isDone(); }));
  EXPECT_EQ(quick->status(), HttpStatus::Done);
  EXPECT_EQ(hang->status(), HttpStatus::Pending);

  ASSERT_TRUE(StepUntil([&] { return hang->isDone(); }));
  EXPECT_EQ(hang->status(), HttpStatus::TimedOut);
  EXPECT_EQ(hangCalls.count, 1);
  // One more frame shows that a finished request is not delivered a second time.
  engine.Step();
  EXPECT_EQ(hangCalls.count, 1);
}

TEST_F(HttpClientTest, OnlyHttpAndHttpsAddressesAreFetched) {
  const std::string hostPort = "127.0.0.1:" + std::to_string(server.port());
  // The upper-case entry checks that the scheme is compared without regard to case. The entry
  // without a scheme names the running server, so guessing http for it would succeed and fail the
  // test.
  const std::vector<std::string> refused = {"file:///etc/hostname",     "FILE:///etc/hostname",
                                            "ftp://" + hostPort + "/x", "gopher://" + hostPort + "/x",
                                            hostPort + "/no-scheme",    ""};
  for (const std::string& url : refused) {
    SCOPED_TRACE(url);
    Calls calls;
    auto r = http.Get(url, 5, Record(calls));
    EXPECT_EQ(calls.count, 0) << "callbacks wait for the poll";
    // One frame is enough because a rejected address has no network answer to wait for.
    engine.Step();
    EXPECT_EQ(r->status(), HttpStatus::Error);
    EXPECT_EQ(calls.count, 1);
  }
  EXPECT_TRUE(server.requests().empty());

  auto upper = http.Get("HTTP://" + hostPort + "/upper", 5);
  ASSERT_TRUE(StepUntil([&] { return upper->isDone(); }));
  EXPECT_EQ(upper->status(), HttpStatus::Done);
}

TEST_F(HttpClientTest, AbortedRequestNeverCallsBack) {
  Calls calls;
  auto r = http.Get(server.Url("/hang"), 5, Record(calls));
  // Waiting until the server has logged the request makes the abort hit a connection in progress,
  // not one that has yet to start.
  ASSERT_TRUE(StepUntil([&] { return !server.requests().empty(); }));
  http.Abort(r);
  // The status changes inside Abort, before another frame runs.
  EXPECT_EQ(r->status(), HttpStatus::Error);
  EXPECT_EQ(r->error(), "aborted");
  for (int i = 0; i < 5; ++i) engine.Step();
  EXPECT_EQ(calls.count, 0);
  EXPECT_EQ(http.pendingCount(), 0u);
}

TEST_F(HttpClientTest, CallbackMayStartTheNextRequest) {
  // The callback fills this in while the client is still delivering the first answer, so Get must
  // work from within a callback. Until then it is null, which the wait condition tests first.
  std::shared_ptr<HttpRequest> second;
  auto first = http.Get(server.Url("/one"), 5, [&](const HttpRequest&) { second = http.Get(server.Url("/two"), 5); });
  ASSERT_TRUE(StepUntil([&] { return second && second->isDone(); }));
  EXPECT_EQ(first->status(), HttpStatus::Done);
  EXPECT_EQ(second->status(), HttpStatus::Done);
}

TEST_F(HttpClientTest, AnswersPastTheCapFailCleanly) {
  EXPECT_EQ(http.maxBodyBytes(), 1u << 20);
  struct Case {
    const char* path;
    std::size_t cap;
    HttpStatus expected;
  };
  // The text is 19 bytes long: a cap of 19 lets it through and 18 rejects it, so the cap itself is
  // still allowed. The two big bodies are 1048577 bytes, one over the default cap of 1048576.
  const std::size_t hello = std::string(LoopbackServer::kBody).size();
  for (const Case& c : {Case{"/big", HttpClient::kDefaultMaxBodyBytes, HttpStatus::Error},
                        Case{"/biglength", HttpClient::kDefaultMaxBodyBytes, HttpStatus::Error},
                        Case{"/hello", hello, HttpStatus::Done}, Case{"/hello", hello - 1, HttpStatus::Error}}) {
    SCOPED_TRACE(std::string(c.path) + " cap " + std::to_string(c.cap));
    http.SetMaxBodyBytes(c.cap);
    Calls calls;
    auto r = http.Get(server.Url(c.path), 10, Record(calls));
    ASSERT_TRUE(StepUntil([&] { return r->isDone(); }));
    EXPECT_EQ(r->status(), c.expected);
    EXPECT_EQ(calls.count, 1);
    if (c.expected == HttpStatus::Error) {
      // A body that breaks the cap is dropped whole; the part that had arrived is not left for the
      // caller.
      EXPECT_TRUE(r->body().empty());
      EXPECT_NE(r->error().find("larger than"), std::string::npos) << r->error();
    } else {
      EXPECT_EQ(r->body(), LoopbackServer::kBody);
    }
  }
  EXPECT_EQ(http.pendingCount(), 0u);
}

}  // namespace
}  // namespace hw::test
