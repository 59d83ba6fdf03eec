// Any bytes sent to the loopback server over one connection: HTTP requests, and after an
// authorized WebSocket handshake the page's frames, whose text messages go to the page-message
// decoder as the host hands them on. The server never crashes and answers every connection.
//
// In an input "{HOST}", "{ORIGIN}", "{COOKIE}" and "{TOKEN}" stand for the running server's host,
// origin, token cookie name and per-launch token, so that inputs can pass the server's checks.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/check.h"
#include "loopback_server.h"
#include "shell/page_protocol.h"

namespace {

using shell::detail::LoopbackServer;

struct Target {
  std::unique_ptr<LoopbackServer> server;
  std::string host, origin, cookie, token;
};

Target& target() {
  static Target t = [] {
    Target t;
    const auto assets = std::filesystem::temp_directory_path() /
                        ("praxboard-fuzz-assets-" + std::to_string(::getpid()));
    std::filesystem::create_directories(assets);
    std::ofstream(assets / "app-0123abcd.css") << "body{}";
    shell::detail::ServerConfig config;
    config.find_asset = [assets](std::string_view name) -> std::optional<std::filesystem::path> {
      if (name == "app-0123abcd.css") return assets / std::string(name);
      return std::nullopt;
    };
    config.page_html = "<!doctype html><title>page</title>";
    config.resources.push_back({"/_shell/runtime-1a2b3c.js", "text/javascript", "void 0;"});
    config.max_message_bytes = 4096;
    config.launch_path = [] { return std::string("/practice"); };
    shell::detail::Callbacks callbacks;
    callbacks.on_open = [](shell::detail::ConnectionId, std::string) {};
    callbacks.on_message = [](shell::detail::ConnectionId, std::string text) {
      (void)shell::decode_page_message(text);
    };
    callbacks.on_close = [](shell::detail::ConnectionId) {};
    auto started = LoopbackServer::start(std::move(config), std::move(callbacks));
    PRAX_CHECK(started.has_value(), started.error());
    t.server = std::move(*started);
    t.origin = t.server->origin();
    t.host = t.origin.substr(std::string("http://").size());
    const std::string launch = t.server->launch_url();
    t.token = launch.substr(launch.find("token=") + 6);
    t.cookie = "shell_token_" + std::to_string(t.server->port());
    return t;
  }();
  return t;
}

void replace_all(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size())) {
    s.replace(at, from.size(), to);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Target& t = target();
  std::string bytes(reinterpret_cast<const char*>(data), size);
  replace_all(bytes, "{HOST}", t.host);
  replace_all(bytes, "{ORIGIN}", t.origin);
  replace_all(bytes, "{COOKIE}", t.cookie);
  replace_all(bytes, "{TOKEN}", t.token);

  // Closing with a reset leaves no TIME_WAIT entry behind, so a long run does not use up the
  // loopback ports. A server that no longer accepts connections is a finding.
  int fd = -1;
  for (int attempt = 0; fd < 0; ++attempt) {
    PRAX_CHECK(attempt < 200, "the server no longer accepts connections");
    fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    PRAX_CHECK(fd >= 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(t.server->port());
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      ::close(fd);
      fd = -1;
      ::usleep(10'000);
    }
  }
  const linger reset{1, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_LINGER, &reset, sizeof reset);
  const timeval timeout{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &timeout, sizeof timeout);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &timeout, sizeof timeout);
  for (std::size_t sent = 0; sent < bytes.size();) {
    const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
    if (n <= 0) break;  // the server may close early, e.g. on a refused request
    sent += static_cast<std::size_t>(n);
  }
  ::shutdown(fd, SHUT_WR);
  // The server ends the connection once it has answered what it was sent.
  char buffer[4096];
  while (::recv(fd, buffer, sizeof buffer, 0) > 0) {
  }
  ::close(fd);
  return 0;
}
