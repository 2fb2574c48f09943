// Engine::HttpClient in the browser: the page's fetch (emscripten's fetch API) in place of cpp-httplib,
// behind the same header. The main thread may not block, so only GetAsync() reaches the network.
#include <emscripten/fetch.h>

#include <cstring>
#include <memory>
#include <utility>

#include "engine/platform/HttpClient.h"

namespace Engine {

namespace {

bool IsHttpUrl(std::string_view url) {
  for (const std::string_view scheme : {"http://", "https://"}) {
    if (url.starts_with(scheme)) return url.size() > scheme.size() && url[scheme.size()] != '/';
  }
  return false;
}

// One request in flight: owned by the fetch's userData from the start until the fetch ends.
struct Request {
  std::size_t maxBodyBytes;
  std::function<void(HttpClient::Response)> done;
  bool tooLarge = false;
};

void Finish(emscripten_fetch_t* fetch, HttpClient::Response response) {
  std::unique_ptr<Request> request(static_cast<Request*>(fetch->userData));
  if (request->tooLarge || fetch->numBytes > request->maxBodyBytes) {
    response = {};
    response.error = "response body exceeds " + std::to_string(request->maxBodyBytes) + " bytes";
  }
  emscripten_fetch_close(fetch);
  request->done(std::move(response));
}

void OnSuccess(emscripten_fetch_t* fetch) {
  HttpClient::Response response;
  response.status = fetch->status;
  response.body.assign(fetch->data, static_cast<std::size_t>(fetch->numBytes));
  Finish(fetch, std::move(response));
}

void OnError(emscripten_fetch_t* fetch) {
  HttpClient::Response response;
  // A status other than 2xx is still a response; 0 means none came (network, timeout, blocked).
  if (fetch->status != 0) {
    response.status = fetch->status;
  } else {
    response.error = std::strlen(fetch->statusText) != 0 ? fetch->statusText : "no response";
  }
  Finish(fetch, std::move(response));
}

// The browser keeps receiving a body past the bound; it is refused when it ends.
void OnProgress(emscripten_fetch_t* fetch) {
  auto* request = static_cast<Request*>(fetch->userData);
  if (fetch->totalBytes > request->maxBodyBytes || fetch->dataOffset > request->maxBodyBytes)
    request->tooLarge = true;
}

}  // namespace

HttpClient::Response HttpClient::Get(std::string_view url, const Options&) {
  Response response;
  response.error = "a blocking request is not possible in the browser: " + std::string(url);
  return response;
}

void HttpClient::GetAsync(std::string url, Options options, std::function<void(Response)> done) {
  if (!IsHttpUrl(url)) {
    Response response;
    response.error = "not an http or https URL: " + url;
    done(std::move(response));
    return;
  }
  emscripten_fetch_attr_t attributes;
  emscripten_fetch_attr_init(&attributes);
  std::strcpy(attributes.requestMethod, "GET");
  attributes.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY;
  // The page's fetch has one timeout for the whole exchange: allow a connect and a read.
  attributes.timeoutMSecs = static_cast<unsigned>(2 * options.timeout.count());
  attributes.userData = new Request{options.maxBodyBytes, std::move(done)};
  attributes.onsuccess = OnSuccess;
  attributes.onerror = OnError;
  attributes.onprogress = OnProgress;
  emscripten_fetch(&attributes, url.c_str());
}

}  // namespace Engine
