// LoopbackServer: the HTTP and WebSocket transport between the page and the host, on 127.0.0.1.
//
// It serves one page, in-memory resources, asset files and a WebSocket, all
// guarded by a random per-launch token (first given in the launch URL, then kept in an HttpOnly,
// SameSite=Strict cookie), a Host check against the loopback address and port, and an Origin
// check against the server's own origin. It knows nothing of sessions or of the message format.
//
// Thread rules: the server runs its own I/O thread. The `Callbacks` are called on that thread and
// must not block; `send` and `stop` may be called from any thread and never wait for the network.
#pragma once

#include <cstddef>
#include <cstdint>
#include <expected>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace shell::detail {

using ConnectionId = std::uint64_t;

struct MemoryResource {
  std::string path;          // e.g. "/_shell/runtime-1a2b3c.js"
  std::string content_type;  // e.g. "text/javascript; charset=utf-8"
  std::string body;
};

struct ServerConfig {
  // The file served as "/assets/<served name>", if any. Called on the I/O thread.
  std::function<std::optional<std::filesystem::path>(std::string_view served_name)> find_asset;
  std::string page_html;                    // served for every other path (the routes)
  std::vector<MemoryResource> resources;    // served at their exact paths, cacheable
  std::size_t max_message_bytes = 1 << 20;  // larger WebSocket messages close that connection
  // The path the launch URL redirects to once the token is stored. Called on the I/O thread.
  std::function<std::string()> launch_path;
};

struct Callbacks {
  // A page connected its WebSocket; `query_path` is the "path" query parameter of its URL.
  std::function<void(ConnectionId, std::string query_path)> on_open;
  std::function<void(ConnectionId, std::string text)> on_message;  // text frames only
  std::function<void(ConnectionId)> on_close;
};

class LoopbackServer {
 public:
  // Binds 127.0.0.1 on an ephemeral port, draws the token and starts the I/O thread.
  static std::expected<std::unique_ptr<LoopbackServer>, std::string> start(ServerConfig config,
                                                                           Callbacks callbacks);
  virtual ~LoopbackServer() = default;

  virtual std::uint16_t port() const = 0;
  // "http://127.0.0.1:<port>"
  virtual std::string origin() const = 0;
  // The URL a page is first opened with: it carries the token once.
  virtual std::string launch_url() const = 0;
  // Queues a text message for one connection; unknown or closed connections drop it.
  virtual void send(ConnectionId to, std::shared_ptr<const std::string> text) = 0;
  // Queues a text message for every open connection.
  virtual void broadcast(std::shared_ptr<const std::string> text) = 0;
  // Closes every connection and joins the I/O thread; no callback runs after it returns.
  virtual void stop() = 0;
};

// 32 bytes from the operating system's random source, as 64 lowercase hex digits.
std::expected<std::string, std::string> random_token();

}  // namespace shell::detail
