/*
 * Runs HTTP GETs side by side without blocking. Get prepares a curl transfer and puts it in the
 * running list, or in failedEarly if it cannot start. Poll moves the transfers forward, takes the
 * ended ones out of both lists, copies their results into the requests and then calls the
 * callbacks. A transfer waits in one of the two lists until it is delivered, so Abort looks in
 * just those.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"

namespace hw {
namespace {
constexpr const char* kAllowedProtocols = "http,https";

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  return true;
}

bool AllowedScheme(std::string_view url) {
  return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}
}  // namespace

struct HttpClient::Impl {
  // Curl keeps pointers to this object and to its error buffer, so it must not move while the
  // transfer runs. The lists hold unique_ptrs, so growing or erasing moves just the pointers.
  struct Transfer {
    CURL* easy = nullptr;
    std::shared_ptr<HttpRequest> request;
    Callback onDone;
    std::string body;
    std::size_t maxBody = HttpClient::kDefaultMaxBodyBytes;
    bool tooLarge = false;
    HttpStatus result = HttpStatus::Error;
    long code = 0;
    std::string error;
    char errorBuffer[CURL_ERROR_SIZE] = {};
  };

  static std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    std::size_t n = size * count;
    // Compared with the room left, which cannot wrap because body stays within maxBody. With a cap
    // of 100 and 90 bytes held, 10 more fit and 11 are refused.
    if (n > t->maxBody - t->body.size()) {
      // Returning short makes curl end the transfer with a write error.
      t->tooLarge = true;
      return 0;
    }
    t->body.append(data, n);
    return n;
  }

  // False (with the reason in t.error) when curl would not take the request.
  bool Setup(Transfer& t, float timeoutSeconds) {
    t.easy = curl_easy_init();
    if (!t.easy) {
      t.error = "could not create a transfer";
      return false;
    }
    CURL* e = t.easy;
    // Once one option fails, ok stays false and the rest are not tried, so no transfer starts with
    // a check or limit missing.
    bool ok = curl_easy_setopt(e, CURLOPT_URL, t.request->url().c_str()) == CURLE_OK;
#if LIBCURL_VERSION_NUM >= 0x075500
    ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, kAllowedProtocols) == CURLE_OK;
#else
    (void)kAllowedProtocols;
    ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS)) == CURLE_OK;
    ok = ok &&
         curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS, static_cast<long>(CURLPROTO_HTTP | CURLPROTO_HTTPS)) == CURLE_OK;
#endif
    ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    // Following redirects is not switched on, so a 3xx answer comes back as it is.
    ok = ok && curl_easy_setopt(e, CURLOPT_HTTPGET, 1L) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;  // no alarm signals on the main thread
    ok = ok && curl_easy_setopt(e, CURLOPT_USERAGENT, "homeward/" HW_VERSION) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorBuffer) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &WriteBody) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_WRITEDATA, &t) == CURLE_OK;
    // A stated length over the cap fails before the body is read.
    ok = ok && curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(t.maxBody)) == CURLE_OK;
    if (timeoutSeconds > 0) {
      // Rounded up, since curl reads 0 as no limit: 0.0004 s becomes 1 ms, not 0.
      long ms = std::max(1L, static_cast<long>(std::ceil(static_cast<double>(timeoutSeconds) * 1000.0)));
      ok = ok && curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms) == CURLE_OK;
    }
    if (!ok) {
      t.error = "transfer options refused";
      return false;
    }
    if (curl_multi_add_handle(multi, e) != CURLM_OK) {
      t.error = "could not start the transfer";
      return false;
    }
    return true;
  }

  // The handle leaves the multi handle before its cleanup, the order curl asks for. Clearing easy
  // makes a second call do nothing.
  void Release(Transfer& t) {
    if (!t.easy) return;
    curl_multi_remove_handle(multi, t.easy);
    curl_easy_cleanup(t.easy);
    t.easy = nullptr;
  }

  // Must run before Release, as the response code is read from the easy handle. The size check
  // comes first because a body cut off by WriteBody arrives as a plain write error. Done means
  // that an answer came, so a 404 is Done with code 404. Other failures keep whatever part of the
  // body had arrived.
  void Finish(Transfer& t, CURLcode rc) {
    if (t.tooLarge || rc == CURLE_FILESIZE_EXCEEDED) {
      t.result = HttpStatus::Error;
      t.body.clear();
      t.error = "the answer is larger than " + std::to_string(t.maxBody) + " bytes";
    } else if (rc == CURLE_OK) {
      t.result = HttpStatus::Done;
      curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &t.code);
    } else {
      t.result = rc == CURLE_OPERATION_TIMEDOUT ? HttpStatus::TimedOut : HttpStatus::Error;
      t.error = t.errorBuffer[0] ? std::string(t.errorBuffer) : std::string(curl_easy_strerror(rc));
    }
  }

  CURLM* multi = nullptr;
  bool globalReady = false;
  std::vector<std::unique_ptr<Transfer>> running;
  std::vector<std::unique_ptr<Transfer>> failedEarly;  // reported at the next poll
};

HttpClient::HttpClient(Engine* engine) : impl_(std::make_unique<Impl>()) {
  impl_->globalReady = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  impl_->multi = curl_multi_init();
  if (engine) pollSystem_ = engine->AddSystem(Phase::Input, [this] { Poll(); });
}

HttpClient::~HttpClient() {
  // Easy handles go before the multi handle they were added to, and the global cleanup comes last.
  // Callbacks of requests still pending are not called.
  for (auto& t : impl_->running) impl_->Release(*t);
  impl_->running.clear();
  if (impl_->multi) curl_multi_cleanup(impl_->multi);
  if (impl_->globalReady) curl_global_cleanup();
}

HttpClient& HttpClient::Of(Engine& engine) {
  if (auto* c = engine.GetService<HttpClient>()) return *c;
  auto c = std::make_shared<HttpClient>(&engine);
  engine.SetService(c);
  return *c;
}

std::shared_ptr<HttpRequest> HttpClient::Get(std::string url, float timeoutSeconds, Callback onDone) {
  auto request = std::make_shared<HttpRequest>(std::move(url));
  auto t = std::make_unique<Impl::Transfer>();
  t->request = request;
  t->onDone = std::move(onDone);
  t->maxBody = maxBodyBytes_;
  if (!AllowedScheme(request->url())) {
    t->error = "only http and https addresses are allowed";
  } else if (!impl_->multi) {
    t->error = "the HTTP layer did not start";
  } else if (impl_->Setup(*t, timeoutSeconds)) {
    impl_->running.push_back(std::move(t));
    return request;
  } else {
    // Setup may fail after it has created the easy handle.
    impl_->Release(*t);
  }
  t->result = HttpStatus::Error;
  impl_->failedEarly.push_back(std::move(t));
  return request;
}

void HttpClient::Abort(const std::shared_ptr<HttpRequest>& request) {
  if (!request || request->isDone()) return;
  auto drop = [&](std::vector<std::unique_ptr<Impl::Transfer>>& list) {
    auto it = std::find_if(list.begin(), list.end(), [&](auto& t) { return t->request == request; });
    if (it == list.end()) return false;
    impl_->Release(**it);
    list.erase(it);
    return true;
  };
  // Erasing the transfer destroys its callback with it. A request that Poll has already collected
  // is in neither list, so aborting it from a callback changes nothing.
  if (drop(impl_->running) || drop(impl_->failedEarly)) {
    request->status_ = HttpStatus::Error;
    request->error_ = "aborted";
  }
}

void HttpClient::Poll() {
  // Taken out first, so a Get refused inside a callback lands in an emptied list and is reported
  // by the next poll, not this one.
  std::vector<std::unique_ptr<Impl::Transfer>> finished = std::move(impl_->failedEarly);
  impl_->failedEarly.clear();
  if (!impl_->running.empty()) {
    int stillRunning = 0;
    curl_multi_perform(impl_->multi, &stillRunning);
    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(impl_->multi, &left)) {
      if (msg->msg != CURLMSG_DONE) continue;
      // Copied out now, because msg is no longer valid once Release removes the handle.
      CURL* easy = msg->easy_handle;
      CURLcode rc = msg->data.result;
      auto it = std::find_if(impl_->running.begin(), impl_->running.end(), [&](auto& t) { return t->easy == easy; });
      if (it == impl_->running.end()) continue;
      impl_->Finish(**it, rc);
      impl_->Release(**it);
      finished.push_back(std::move(*it));
      impl_->running.erase(it);
    }
  }
  // Every result is in place before any callback runs, so callbacks may start or abort requests.
  for (auto& t : finished) {
    HttpRequest& r = *t->request;
    r.status_ = t->result;
    r.httpCode_ = t->code;
    r.body_ = std::move(t->body);
    r.error_ = std::move(t->error);
  }
  // The local list keeps these transfers alive while callbacks change the two member lists.
  for (auto& t : finished)
    if (t->onDone) t->onDone(*t->request);
}

std::size_t HttpClient::pendingCount() const { return impl_->running.size() + impl_->failedEarly.size(); }

}  // namespace hw
