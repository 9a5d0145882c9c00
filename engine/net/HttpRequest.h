#pragma once
// One HTTP GET made through HttpClient: pending until a poll sees it finish.
#include <string>

namespace hw {

enum class HttpStatus {
  Pending,
  Done,      // the server answered, with any HTTP code
  Error,     // no answer: refused, bad address, TLS failure, unsupported scheme, aborted
  TimedOut,  // no full answer within the time-out
};

class HttpRequest {
 public:
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}

  const std::string& url() const { return url_; }
  HttpStatus status() const { return status_; }
  bool isDone() const { return status_ != HttpStatus::Pending; }
  // The HTTP status code of the answer; 0 without one.
  long httpCode() const { return httpCode_; }
  const std::string& body() const { return body_; }
  // Why the request failed; empty when it was answered.
  const std::string& error() const { return error_; }

 private:
  friend class HttpClient;
  std::string url_;
  HttpStatus status_ = HttpStatus::Pending;
  long httpCode_ = 0;
  std::string body_;
  std::string error_;
};

}  // namespace hw
