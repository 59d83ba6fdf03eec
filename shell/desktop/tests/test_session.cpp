#include "test_session.h"

#include <glib.h>

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

#include "shell/folder_picker.h"

namespace shell_test {
namespace {

std::string escape(std::string_view text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      default: out.push_back(c);
    }
  }
  return out;
}

class TestSession final : public shell::AppSession {
 public:
  shell::PageState render() override {
    shell::PageState page;
    page.path = path_;
    page.head = {
        {shell::HeadItem::Kind::Link, "stylesheet", "/assets/test-0123abcd.css", ""},
        {shell::HeadItem::Kind::Style, "", "", "#count { font-weight: 700; }"},
    };
    if (extra_style_) {
      page.head.push_back({shell::HeadItem::Kind::Style, "", "", "#count { color: rgb(1, 2, 3); }"});
    }
    page.body_html = "<nav><a id=\"to-home\" href=\"/\">Home</a> "
                     "<a id=\"to-other\" href=\"/other/\">Other</a> "
                     "<a id=\"to-bench\" href=\"/bench/\">Bench</a> "
                     "<a id=\"outside\" href=\"https://example.com/\">Outside</a></nav>";
    if (!error_.empty()) {
      page.body_html += "<div id=\"error\"><p id=\"error-message\">" + escape(error_) +
                        "</p><button id=\"error-back\" data-on-click=\"back\">Back</button></div>";
    } else {
      page.body_html += "<main id=\"outlet\">" + outlet() + "</main>";
    }
    page.scripts = std::exchange(scripts_, {});
    return page;
  }

  void dispatch_event(std::string_view id, std::string_view event_json) override {
    auto data = nlohmann::json::parse(event_json, nullptr, false);
    std::string value = data.is_object() && data.contains("value") && data["value"].is_string()
                            ? data["value"].get<std::string>()
                            : std::string();
    log_.push_back(std::string(id));
    if (id == "inc") {
      ++count_;
    } else if (id == "draft") {
      draft_ = value;
    } else if (id == "add") {
      items_.push_back(draft_.empty() ? "item " + std::to_string(items_.size() + 1) : draft_);
      draft_.clear();
    } else if (id.starts_with("remove-")) {
      std::size_t index = std::stoul(std::string(id.substr(7)));
      if (index < items_.size()) items_.erase(items_.begin() + static_cast<long>(index));
    } else if (id == "fail") {
      error_ = "Handler failed";
    } else if (id == "back") {
      error_.clear();
      path_ = "/";
    } else if (id == "script") {
      scripts_.push_back("window.scriptRuns = (window.scriptRuns || 0) + 1;");
      scripts_.push_back("document.getElementById('count').dataset.touched = 'yes';");
    } else if (id == "go-other") {
      path_ = "/other/";
    } else if (id == "style") {
      extra_style_ = !extra_style_;
    } else if (id == "slow") {
      // Stands for a modal dialog: a nested main loop that lasts a while.
      log_.back() = "slow-start";
      GMainLoop* loop = g_main_loop_new(g_main_context_get_thread_default(), FALSE);
      g_timeout_add(400, [](gpointer l) -> gboolean {
        g_main_loop_quit(static_cast<GMainLoop*>(l));
        return G_SOURCE_REMOVE;
      }, loop);
      g_main_loop_run(loop);
      g_main_loop_unref(loop);
      log_.push_back("slow-end");
    } else if (id == "pick") {
      auto folder = shell::pick_folder();
      picked_ = folder ? "picked " + folder->string() : "cancelled";
    } else if (id.starts_with("bench-")) {
      std::size_t index = std::stoul(std::string(id.substr(6)));
      if (index < bench_.size()) ++bench_[index];
    }
  }

  void navigate(std::string_view path) override {
    if (path == "/" || path == "/other/" || path == "/bench/") {
      path_ = std::string(path);
    } else {
      error_ = "No page at " + std::string(path);
      path_ = "/";
    }
  }

  void set_on_change(std::function<void()> callback) override { on_change_ = std::move(callback); }

 private:
  std::string outlet() {
    if (path_ == "/other/") {
      return "<h1 id=\"title\">Other</h1><button id=\"fail\" data-on-click=\"fail\">Fail</button>";
    }
    if (path_ == "/bench/") return bench_page();
    std::string html = "<h1 id=\"title\">Home</h1>";
    html += "<p><button id=\"inc\" data-on-click=\"inc\">+1</button> <span id=\"count\">" +
            std::to_string(count_) + "</span></p>";
    html += "<p><input id=\"draft\" data-on-input=\"draft\" value=\"" + escape(draft_) +
            "\"> <button id=\"add\" data-on-click=\"add\">Add</button></p><ul id=\"items\">";
    for (std::size_t i = 0; i < items_.size(); ++i) {
      html += "<li>" + escape(items_[i]) + " <button class=\"remove\" data-on-click=\"remove-" +
              std::to_string(i) + "\">Remove</button></li>";
    }
    html += "</ul>";
    html += "<p><button id=\"script\" data-on-click=\"script\">Script</button>"
            "<button id=\"go-other\" data-on-click=\"go-other\">Go other</button>"
            "<button id=\"style\" data-on-click=\"style\">Style</button>"
            "<button id=\"slow\" data-on-click=\"slow\">Slow</button>"
            "<button id=\"pick\" data-on-click=\"pick\">Pick</button>"
            "<span id=\"picked\">" + escape(picked_) + "</span></p>";
    html += "<ol id=\"log\">";
    for (const auto& entry : log_) html += "<li>" + escape(entry) + "</li>";
    html += "</ol><div id=\"tall\" style=\"height: 3000px\"></div><p id=\"bottom\">bottom</p>";
    return html;
  }

  // 100 rows of five elements: one button and one changing text per row.
  std::string bench_page() {
    std::string html = "<table id=\"bench\">";
    for (std::size_t i = 0; i < bench_.size(); ++i) {
      std::string n = std::to_string(i);
      html += "<tr><td>row " + n + "</td><td><span id=\"bench-value-" + n + "\">" +
              std::to_string(bench_[i]) + "</span></td><td><button id=\"bench-" + n +
              "\" data-on-click=\"bench-" + n + "\">+</button></td></tr>";
    }
    return html + "</table>";
  }

  std::function<void()> on_change_;
  std::string path_ = "/";
  int count_ = 0;
  std::string draft_;
  std::vector<std::string> items_;
  std::string error_;
  std::vector<std::string> scripts_;
  std::vector<std::string> log_;
  std::string picked_;
  bool extra_style_ = false;
  std::vector<int> bench_ = std::vector<int>(100, 0);
};

}  // namespace

std::unique_ptr<shell::AppSession> make_test_session() { return std::make_unique<TestSession>(); }

}  // namespace shell_test
