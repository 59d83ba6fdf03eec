// The only translation unit that includes Boost.Beast and Boost.Asio (they compile slowly).
// clang-format off
#include <utility>  // before Boost.Asio on g++ 12
#include <boost/asio.hpp>
#include <boost/beast.hpp>
// clang-format on

#include "loopback_server.h"

#include <sys/random.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string_view>
#include <thread>

#include "shell/percent_decode.h"

namespace shell::detail {
namespace {

namespace asio = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
using tcp = asio::ip::tcp;

// HttpSession::read sets this deadline and reply leaves it alone, so waiting for a request,
// reading it and writing the answer share the 30 seconds. A kept-alive connection that stays idle
// that long is dropped.
constexpr auto kHttpTimeout = std::chrono::seconds(30);
constexpr std::size_t kHeaderLimit = 16 * 1024;

std::string_view sv(beast::string_view s) { return {s.data(), s.size()}; }
beast::string_view bsv(std::string_view s) { return {s.data(), s.size()}; }

// Compares without stopping at the first difference, so the time taken does not show how many
// leading characters match. For "ab" and "ac" the last pair gives 0x62 ^ 0x63 = 1, which stays in
// `diff` and makes the result false. Only a length mismatch returns early.
bool same_secret(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char diff = 0;
  for (std::size_t i = 0; i < a.size(); ++i) diff |= static_cast<unsigned char>(a[i] ^ b[i]);
  return diff == 0;
}

// Value of `name` in a "k=v&k2=v2" query (no percent-decoding: tokens are hex, paths are taken
// as the page wrote them after decoding below).
std::optional<std::string> query_param(std::string_view query, std::string_view name) {
  while (!query.empty()) {
    auto amp = query.find('&');
    std::string_view pair = query.substr(0, amp);
    auto eq = pair.find('=');
    // With no '=' `eq` is npos, so the whole pair is the name and the result is an empty string,
    // not nullopt. In "a=1&token=ff" the first pair fails, four characters are dropped, and "ff"
    // is returned. The first match wins.
    if (pair.substr(0, eq) == name) {
      return std::string(eq == std::string_view::npos ? std::string_view{} : pair.substr(eq + 1));
    }
    if (amp == std::string_view::npos) break;
    query.remove_prefix(amp + 1);
  }
  return std::nullopt;
}

// Browsers separate cookies with "; ", so "a=1; b=2" yields " b=2" as its second item and the
// leading space has to go before the names are compared. Unlike query_param, an item without '='
// never matches.
std::optional<std::string> cookie_value(std::string_view header, std::string_view name) {
  while (!header.empty()) {
    auto semi = header.find(';');
    std::string_view item = header.substr(0, semi);
    while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
    auto eq = item.find('=');
    if (eq != std::string_view::npos && item.substr(0, eq) == name) {
      return std::string(item.substr(eq + 1));
    }
    if (semi == std::string_view::npos) break;
    header.remove_prefix(semi + 1);
  }
  return std::nullopt;
}

// Served asset names are flat: letters, digits, '.', '-' and '_', not starting with '.'.
bool valid_asset_name(std::string_view name) {
  // The empty test must come first, because front() on an empty view is undefined. Refusing a
  // leading '.' rules out "." and "..", while the character set below rules out '/' and '%'.
  if (name.empty() || name.front() == '.' || name.size() > 255) return false;
  for (char c : name) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '.' || c == '-' || c == '_';
    if (!ok) return false;
  }
  return true;
}

std::string_view content_type_for(std::string_view name) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 16> kTypes{{
      {".css", "text/css; charset=utf-8"},
      {".js", "text/javascript; charset=utf-8"},
      {".mjs", "text/javascript; charset=utf-8"},
      {".json", "application/json"},
      {".html", "text/html; charset=utf-8"},
      {".txt", "text/plain; charset=utf-8"},
      {".svg", "image/svg+xml"},
      {".png", "image/png"},
      {".jpg", "image/jpeg"},
      {".jpeg", "image/jpeg"},
      {".gif", "image/gif"},
      {".webp", "image/webp"},
      {".ico", "image/x-icon"},
      {".ttf", "font/ttf"},
      {".woff", "font/woff"},
      {".woff2", "font/woff2"},
  }};
  // Compares endings, case included: "x.PNG" falls through to the binary default. Each extension
  // starts with its dot, so "a.mjs" does not match ".js" and the order of the table does not
  // matter.
  for (auto [ext, type] : kTypes) {
    if (name.size() >= ext.size() && name.substr(name.size() - ext.size()) == ext) return type;
  }
  return "application/octet-stream";
}

class ServerImpl;

// One upgraded connection. Lives on the I/O thread; the registry holds it weakly.
class WsSession : public std::enable_shared_from_this<WsSession> {
 public:
  WsSession(ServerImpl& server, ConnectionId id, beast::tcp_stream&& stream)
      : server_(server), id_(id), ws_(std::move(stream)) {}

  template <class Request>
  void accept(Request request, std::string query_path);
  void queue(std::shared_ptr<const std::string> text);
  void close();
  ConnectionId id() const { return id_; }

 private:
  void read();
  void write_next();
  void finish();

  // A plain reference: the server must outlive the handlers that run here, which holds because
  // ~ServerImpl joins the I/O thread before its members go.
  ServerImpl& server_;
  ConnectionId id_;
  websocket::stream<beast::tcp_stream> ws_;
  beast::flat_buffer buffer_;
  // The front message stays here while it is being written, so its text outlives the asynchronous
  // write and a non-empty outbox on an open session means a write is under way.
  std::deque<std::shared_ptr<const std::string>> outbox_;
  // True from a successful handshake until finish(). Text queued earlier waits in the outbox, and
  // a session that never opened is removed without on_close.
  bool open_ = false;
  bool finished_ = false;
};

// One plain HTTP connection, answering one request at a time: read() leads to on_read(), which
// ends in a single reply() or refuse(), and reply() calls read() again if the connection is kept.
// No owner holds the session; the shared pointer inside the pending handler keeps it alive, so it
// goes away as soon as a path starts no new operation. An upgrade moves the stream into a
// WsSession.
class HttpSession : public std::enable_shared_from_this<HttpSession> {
 public:
  HttpSession(ServerImpl& server, tcp::socket&& socket)
      : server_(server), stream_(std::move(socket)) {}
  void run() { read(); }

 private:
  void read();
  void on_read(beast::error_code ec);
  template <class Response>
  void reply(Response&& response);
  void refuse(http::status status, std::string_view why, bool keep_alive);

  ServerImpl& server_;
  beast::tcp_stream stream_;
  beast::flat_buffer buffer_;
  std::optional<http::request_parser<http::empty_body>> parser_;
  // Typed as void because responses have different body types. After reply() returns this is the
  // only owner, so it must last until the write handler has run.
  std::shared_ptr<void> pending_;  // the response being written
};

// Owns the I/O thread, the acceptor and the connection registry. `sockets_`, `next_id_` and the
// sessions are touched only on the I/O thread, so they need no lock; calls from other threads are
// posted to it. The strings derived from the port are set before that thread starts and are only
// read afterwards.
class ServerImpl final : public LoopbackServer {
 public:
  ServerImpl(ServerConfig config, Callbacks callbacks, std::string token)
      : config_(std::move(config)),
        callbacks_(std::move(callbacks)),
        token_(std::move(token)),
        acceptor_(ioc_) {}

  // The join has to happen before any member is destroyed, since handlers on the I/O thread use
  // them through `this`.
  ~ServerImpl() override { stop(); }

  std::expected<void, std::string> listen() {
    beast::error_code ec;
    tcp::endpoint endpoint(asio::ip::make_address_v4("127.0.0.1"), 0);
    acceptor_.open(endpoint.protocol(), ec);
    if (!ec) acceptor_.bind(endpoint, ec);
    if (!ec) acceptor_.listen(asio::socket_base::max_listen_connections, ec);
    if (ec) return std::unexpected("cannot listen on 127.0.0.1: " + ec.message());
    port_ = acceptor_.local_endpoint().port();
    host_ = "127.0.0.1:" + std::to_string(port_);
    origin_ = "http://" + host_;
    cookie_name_ = "shell_token_" + std::to_string(port_);
    // The first accept must be pending before run() starts: an io_context with no work returns
    // from run() at once and the thread would end.
    accept();
    thread_ = std::thread([this] { ioc_.run(); });
    return {};
  }

  std::uint16_t port() const override { return port_; }
  std::string origin() const override { return origin_; }
  std::string launch_url() const override { return origin_ + "/_shell/launch?token=" + token_; }

  void send(ConnectionId to, std::shared_ptr<const std::string> text) override {
    // Posting keeps the registry on one thread and returns at once. The lookup happens when the
    // handler runs, so a connection that ended in the meantime just drops the text.
    asio::post(ioc_, [this, to, text = std::move(text)] {
      auto it = sockets_.find(to);
      if (it == sockets_.end()) return;
      if (auto session = it->second.lock()) session->queue(text);
    });
  }

  void broadcast(std::shared_ptr<const std::string> text) override {
    asio::post(ioc_, [this, text = std::move(text)] {
      for (auto& [id, weak] : sockets_) {
        // All sessions share the one immutable string. Those still in their handshake are included
        // and hold it until they open.
        if (auto session = weak.lock()) session->queue(text);
      }
    });
  }

  void stop() override {
    std::call_once(stopped_, [this] {
      // Not joinable means listen() failed before the thread was started, so there is nothing to
      // close or wait for.
      if (!thread_.joinable()) return;
      asio::post(ioc_, [this] {
        beast::error_code ec;
        acceptor_.close(ec);
        // close() only closes sockets here; it does not call closed(), so the map is not changed
        // during the loop.
        for (auto& [id, weak] : sockets_) {
          if (auto session = weak.lock()) session->close();
        }
        sockets_.clear();
        // The handlers of the operations just cancelled are not run once the context is stopped,
        // so connections ended by stop() get no on_close.
        ioc_.stop();
      });
      thread_.join();
    });
  }

  // --- used by the sessions, on the I/O thread ---
  const ServerConfig& config() const { return config_; }
  const std::string& host() const { return host_; }
  const std::string& cookie_name() const { return cookie_name_; }
  bool token_matches(std::string_view candidate) const { return same_secret(candidate, token_); }
  const std::string& token() const { return token_; }

  std::shared_ptr<WsSession> make_ws(beast::tcp_stream&& stream) {
    // Ids start at 1 and are not reused while the server lives, so a late send() cannot reach a
    // newer connection. Registering before the handshake lets messages queue up meanwhile.
    auto session = std::make_shared<WsSession>(*this, next_id_++, std::move(stream));
    sockets_[session->id()] = session;
    return session;
  }
  void opened(ConnectionId id, std::string query_path) {
    if (callbacks_.on_open) callbacks_.on_open(id, std::move(query_path));
  }
  void message(ConnectionId id, std::string text) {
    if (callbacks_.on_message) callbacks_.on_message(id, std::move(text));
  }
  void closed(ConnectionId id, bool was_open) {
    // Erased before the callback, and on_close is called only for connections whose on_open was
    // due, so a failed handshake goes unnoticed by the host.
    sockets_.erase(id);
    if (was_open && callbacks_.on_close) callbacks_.on_close(id);
  }

 private:
  void accept() {
    acceptor_.async_accept(asio::make_strand(ioc_), [this](beast::error_code ec, tcp::socket s) {
      // A closed acceptor ends the chain. Other errors, such as a connection dropped before it was
      // accepted, skip the session but still start the next accept.
      if (ec == asio::error::operation_aborted || !acceptor_.is_open()) return;
      if (!ec) {
        // Small messages both ways: waiting for delayed acknowledgements would cost ~40 ms each.
        beast::error_code ignored;
        s.set_option(tcp::no_delay(true), ignored);
        std::make_shared<HttpSession>(*this, std::move(s))->run();
      }
      accept();
    });
  }

  ServerConfig config_;
  Callbacks callbacks_;
  std::string token_;
  // The hint of 1 tells Asio that a single thread runs the context. It is declared before the
  // acceptor, which is built on it and must be destroyed first.
  asio::io_context ioc_{1};
  tcp::acceptor acceptor_;
  std::thread thread_;
  std::once_flag stopped_;
  std::uint16_t port_ = 0;
  std::string host_, origin_, cookie_name_;
  ConnectionId next_id_ = 1;
  std::map<ConnectionId, std::weak_ptr<WsSession>> sockets_;
};

// --- HttpSession ---

void HttpSession::read() {
  // A Beast parser handles one message, so each request gets a new one. This also ends the life of
  // the previous request and of every view into it. `buffer_` is kept, as it may already hold the
  // start of the next request.
  parser_.emplace();
  parser_->header_limit(kHeaderLimit);
  parser_->body_limit(0);
  stream_.expires_after(kHttpTimeout);
  http::async_read(
      stream_, buffer_, *parser_,
      [self = shared_from_this()](beast::error_code ec, std::size_t) { self->on_read(ec); });
}

template <class Response>
void HttpSession::reply(Response&& response) {
  auto shared = std::make_shared<std::decay_t<Response>>(std::forward<Response>(response));
  pending_ = shared;
  shared->set(http::field::server, "shell");
  shared->set("X-Content-Type-Options", "nosniff");
  shared->set("Referrer-Policy", "no-referrer");
  // Sets the length headers from the body, so the body must be complete by now.
  shared->prepare_payload();
  bool keep = shared->keep_alive();
  http::async_write(stream_, *shared,
                    [self = shared_from_this(), keep](beast::error_code ec, std::size_t) {
                      self->pending_.reset();
                      if (ec) return;
                      if (!keep) {
                        beast::error_code ignored;
                        // Sends the end of the stream after the last byte. No further read is
                        // started, so the session and its socket go when this handler is released.
                        self->stream_.socket().shutdown(tcp::socket::shutdown_send, ignored);
                        return;
                      }
                      self->read();
                    });
}

// Takes no request, so it also works when parsing failed; the version is therefore fixed at
// HTTP/1.1.
void HttpSession::refuse(http::status status, std::string_view why, bool keep_alive) {
  http::response<http::string_body> res{status, 11};
  res.set(http::field::content_type, "text/plain; charset=utf-8");
  res.set(http::field::cache_control, "no-store");
  res.body() = std::string(why) + "\n";
  res.keep_alive(keep_alive);
  reply(std::move(res));
}

void HttpSession::on_read(beast::error_code ec) {
  if (ec) {
    // Oversized headers, or a body on a request that takes none: answer once and close.
    if (ec == http::error::header_limit) {
      refuse(http::status::request_header_fields_too_large, "request headers too large", false);
    } else if (ec == http::error::body_limit) {
      refuse(http::status::payload_too_large, "no request body is taken", false);
    } else if (ec != http::error::end_of_stream && ec != asio::error::operation_aborted &&
               ec != beast::error::timeout && ec != asio::error::connection_reset &&
               ec != asio::error::eof) {
      refuse(http::status::bad_request, "bad request", false);
    }
    // Closed, timed-out and reset connections arrive here without an answer, and the session ends
    // because nothing new is started.
    return;
  }
  // The views taken below (origin, target, path, query) point into this request. They stay valid
  // until the parser is replaced in read() or gives the request up in release().
  auto& req = parser_->get();
  bool keep = req.keep_alive();

  // No DNS rebinding: the page must be addressed as the loopback address and our port.
  if (sv(req[http::field::host]) != server_.host()) {
    // The comparison is exact and includes the port: "localhost:41234" is refused even though it
    // reaches the same server, and so is a request without a Host header.
    return refuse(http::status::forbidden, "wrong host", false);
  }
  // No other site may drive the app.
  std::string_view origin = sv(req[http::field::origin]);
  // An absent Origin passes, because browsers leave it out of ordinary page loads. The socket
  // route below does not make this exception.
  if (!origin.empty() && origin != server_.origin()) {
    return refuse(http::status::forbidden, "wrong origin", false);
  }
  if (req.method() != http::verb::get) {
    return refuse(http::status::method_not_allowed, "method not allowed", keep);
  }

  std::string_view target = sv(req.target());
  auto qmark = target.find('?');
  std::string_view path = target.substr(0, qmark);
  std::string_view query = qmark == std::string_view::npos ? "" : target.substr(qmark + 1);

  if (path == "/_shell/launch") {
    auto given = query_param(query, "token");
    if (!given || !server_.token_matches(*given)) {
      return refuse(http::status::forbidden, "forbidden", false);
    }
    std::string to = server_.config().launch_path ? server_.config().launch_path() : "/";
    // A location such as "//a/b" would be read by the browser as host "a", so it becomes "/", as
    // does anything empty or relative. "/x" is kept.
    if (to.empty() || to.front() != '/' || (to.size() > 1 && to[1] == '/')) to = "/";
    // The redirect takes the browser to an address without the token, while the cookie set along
    // with it carries the token from then on.
    http::response<http::empty_body> res{http::status::see_other, req.version()};
    res.set(http::field::location, to);
    res.set(http::field::set_cookie,
            server_.cookie_name() + "=" + server_.token() + "; Path=/; HttpOnly; SameSite=Strict");
    res.set(http::field::cache_control, "no-store");
    res.keep_alive(keep);
    return reply(std::move(res));
  }

  auto cookie = cookie_value(sv(req[http::field::cookie]), server_.cookie_name());
  // Every route below this check needs the cookie; only the launch route above works without it.
  if (!cookie || !server_.token_matches(*cookie)) {
    return refuse(http::status::forbidden, "forbidden", false);
  }

  if (path == "/_shell/socket") {
    if (!websocket::is_upgrade(req)) {
      return refuse(http::status::bad_request, "expected a WebSocket upgrade", false);
    }
    if (origin != server_.origin()) {  // browsers always send it on a WebSocket handshake
      return refuse(http::status::forbidden, "wrong origin", false);
    }
    std::string query_path = "/";
    if (auto p = query_param(query, "path")) {
      // A value with a broken escape is not taken.
      auto decoded = percent_decode(*p, PlusSign::Space);
      if (!decoded.malformed) query_path = std::move(decoded.text);
    }
    // This takes the stream away, so the HttpSession must not read or reply afterwards. Returning
    // without either ends it, and the WsSession lives on through its own handlers.
    auto ws = server_.make_ws(std::move(stream_));
    ws->accept(parser_->release(), std::move(query_path));
    return;
  }

  for (const auto& resource : server_.config().resources) {
    if (path == resource.path) {
      http::response<http::string_body> res{http::status::ok, req.version()};
      res.set(http::field::content_type, resource.content_type);
      res.set(http::field::cache_control, "private, max-age=31536000, immutable");
      res.body() = resource.body;
      res.keep_alive(keep);
      return reply(std::move(res));
    }
  }

  constexpr std::string_view kAssets = "/assets/";
  if (path.starts_with(kAssets)) {
    std::string_view name = path.substr(kAssets.size());
    // Checked before the callback, so find_asset only ever gets flat names. Escapes are not
    // decoded: "a%20b.png" is not found because of the '%'.
    if (!valid_asset_name(name)) return refuse(http::status::not_found, "not found", keep);
    auto found = server_.config().find_asset ? server_.config().find_asset(name) : std::nullopt;
    if (!found) return refuse(http::status::not_found, "not found", keep);
    http::file_body::value_type file;
    beast::error_code open_ec;
    // The body is streamed from the open file during the write. A file that is gone or unreadable
    // by now is reported like an unknown name.
    file.open(found->c_str(), beast::file_mode::scan, open_ec);
    if (open_ec) return refuse(http::status::not_found, "not found", keep);
    http::response<http::file_body> res{std::piecewise_construct, std::make_tuple(std::move(file)),
                                        std::make_tuple(http::status::ok, req.version())};
    res.set(http::field::content_type, bsv(content_type_for(name)));
    // Names carry their content hash: a changed file gets a new name.
    res.set(http::field::cache_control, "private, max-age=31536000, immutable");
    res.keep_alive(keep);
    return reply(std::move(res));
  }

  // Keeps a mistyped or outdated internal path from being answered with the page and status 200.
  if (path.starts_with("/_shell/")) return refuse(http::status::not_found, "not found", keep);

  // Every other path is a route of the application: the page decides what it shows.
  http::response<http::string_body> res{http::status::ok, req.version()};
  res.set(http::field::content_type, "text/html; charset=utf-8");
  res.set(http::field::cache_control, "no-store");
  res.set(http::field::x_frame_options, "DENY");
  res.body() = server_.config().page_html;
  res.keep_alive(keep);
  reply(std::move(res));
}

// --- WsSession ---

template <class Request>
void WsSession::accept(Request request, std::string query_path) {
  // The deadline set for HTTP is still on the stream and would cut the socket off after 30
  // seconds. The WebSocket layer has its own timeouts, set next, and the two must not be mixed.
  beast::get_lowest_layer(ws_).expires_never();
  ws_.set_option(websocket::stream_base::timeout::suggested(beast::role_type::server));
  ws_.read_message_max(server_.config().max_message_bytes);
  ws_.async_accept(request, [self = shared_from_this(),
                             query_path = std::move(query_path)](beast::error_code ec) mutable {
    if (ec) return self->finish();
    // The order matters: on_open is called before the first read starts, so it precedes every
    // on_message, and write_next() then sends what was queued during the handshake.
    self->open_ = true;
    self->server_.opened(self->id_, std::move(query_path));
    self->read();
    self->write_next();
  });
}

void WsSession::read() {
  ws_.async_read(buffer_, [self = shared_from_this()](beast::error_code ec, std::size_t) {
    // A message over the limit fails the read and Beast closes the connection with "too big";
    // the page reconnects and gets the whole state again.
    if (ec) return self->finish();
    // Binary messages are read and dropped without closing the connection.
    if (self->ws_.got_text()) {
      self->server_.message(self->id_, beast::buffers_to_string(self->buffer_.data()));
    }
    // Beast appends to the buffer, so without this the next message would arrive with the old one
    // in front of it.
    self->buffer_.consume(self->buffer_.size());
    self->read();
  });
}

void WsSession::queue(std::shared_ptr<const std::string> text) {
  if (finished_) return;
  outbox_.push_back(std::move(text));
  // Beast allows one write at a time. A size of one after the push means none was under way, so
  // this call starts it; otherwise the running chain in write_next() gets to the new text.
  if (outbox_.size() == 1 && open_) write_next();
}

void WsSession::write_next() {
  if (outbox_.empty() || finished_) return;
  ws_.text(true);
  ws_.async_write(asio::buffer(*outbox_.front()),
                  [self = shared_from_this()](beast::error_code ec, std::size_t) {
                    if (ec) return self->finish();
                    self->outbox_.pop_front();
                    self->write_next();
                  });
}

// Closes the socket without a WebSocket closing handshake, so stop() need not wait for the page.
void WsSession::close() {
  beast::error_code ec;
  beast::get_lowest_layer(ws_).socket().close(ec);
}

void WsSession::finish() {
  // The read chain and the write chain can both fail on the same broken connection; the flag makes
  // sure closed() is reported once.
  if (finished_) return;
  finished_ = true;
  outbox_.clear();
  server_.closed(id_, open_);
  open_ = false;
}

}  // namespace

std::expected<std::string, std::string> random_token() {
  std::array<unsigned char, 32> bytes{};
  std::size_t got = 0;
  // getrandom may deliver fewer bytes than asked for or be interrupted by a signal, so the loop
  // continues from `got` until all 32 are there.
  while (got < bytes.size()) {
    ssize_t n = getrandom(bytes.data() + got, bytes.size() - got, 0);
    if (n < 0) {
      if (errno == EINTR) continue;
      return std::unexpected(std::string("no random source: ") + std::strerror(errno));
    }
    got += static_cast<std::size_t>(n);
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(bytes.size() * 2);
  for (unsigned char b : bytes) {
    // High half first: byte 0x3f becomes "3" and then "f", so 32 bytes give 64 digits.
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 15]);
  }
  return out;
}

std::expected<std::unique_ptr<LoopbackServer>, std::string> LoopbackServer::start(
    ServerConfig config, Callbacks callbacks) {
  auto token = random_token();
  if (!token) return std::unexpected(token.error());
  auto server =
      std::make_unique<ServerImpl>(std::move(config), std::move(callbacks), std::move(*token));
  // On failure the server is destroyed here; its destructor finds no thread to join.
  if (auto listening = server->listen(); !listening) return std::unexpected(listening.error());
  return server;
}

}  // namespace shell::detail
