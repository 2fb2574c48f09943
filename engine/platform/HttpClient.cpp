#include "engine/platform/HttpClient.h"

#include <httplib.h>

#include <exception>
#include <utility>

#include "engine/core/Background.h"

namespace Engine {

namespace {

struct SplitUrl {
  std::string origin;  // scheme://host[:port]
  std::string target;  // /path?query
};

bool Split(std::string_view url, SplitUrl& out) {
  const std::size_t schemeEnd = url.find("://");
  if (schemeEnd == std::string_view::npos) return false;
  const std::string_view scheme = url.substr(0, schemeEnd);
  if (scheme != "http" && scheme != "https") return false;
  const std::size_t pathStart = url.find_first_of("/?", schemeEnd + 3);
  out.origin = std::string(url.substr(0, pathStart));
  if (out.origin.size() == schemeEnd + 3) return false;  // no host
  out.target = pathStart == std::string_view::npos ? "/" : std::string(url.substr(pathStart));
  if (out.target.front() == '?') out.target.insert(out.target.begin(), '/');
  return true;
}

}  // namespace

HttpClient::Response HttpClient::Get(std::string_view url, const Options& options) {
  Response response;
  SplitUrl parts;
  if (!Split(url, parts)) {
    response.error = "not an http or https URL: " + std::string(url);
    return response;
  }
  try {
    httplib::Client client(parts.origin);
    client.set_connection_timeout(options.timeout);
    client.set_read_timeout(options.timeout);
    client.set_write_timeout(options.timeout);
    client.enable_server_certificate_verification(true);
    if (!options.caFile.empty()) client.set_ca_cert_path(options.caFile);
    bool tooLarge = false;
    const auto receive = [&](const char* data, std::size_t length) {
      if (response.body.size() + length > options.maxBodyBytes) {
        tooLarge = true;
        return false;
      }
      response.body.append(data, length);
      return true;
    };
    const httplib::Result result = client.Get(parts.target, receive);
    if (tooLarge)
      response.error = "response body exceeds " + std::to_string(options.maxBodyBytes) + " bytes";
    else if (!result)
      response.error = httplib::to_string(result.error());
    else
      response.status = result->status;
  } catch (const std::exception& e) {
    response.error = e.what();
  }
  if (!response.received()) response.body.clear();
  return response;
}

void HttpClient::GetAsync(std::string url, Options options, std::function<void(Response)> done) {
  (void)Background::Run<bool>([url = std::move(url), options = std::move(options), done = std::move(done)] {
    done(Get(url, options));
    return true;
  });
}

}  // namespace Engine
