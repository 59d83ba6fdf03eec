#include "shell/page_protocol.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

namespace shell::detail {
namespace {

TEST(PageProtocol, DecodesEventsAndNavigation) {
  auto click = decode_page_message(R"({"type":"event","id":"h12","data":{}})");
  ASSERT_TRUE(click);
  auto& event = std::get<PageEvent>(*click);
  EXPECT_EQ(event.handler_id, "h12");
  EXPECT_EQ(event.data_json, "{}");

  auto input = decode_page_message(R"({"type":"event","id":"h3","data":{"value":"a\"b"}})");
  ASSERT_TRUE(input);
  EXPECT_EQ(nlohmann::json::parse(std::get<PageEvent>(*input).data_json)["value"], "a\"b");

  auto no_data = decode_page_message(R"({"type":"event","id":"h1"})");
  ASSERT_TRUE(no_data);
  EXPECT_EQ(std::get<PageEvent>(*no_data).data_json, "{}");

  auto nav = decode_page_message(R"({"type":"navigate","path":"/practice/"})");
  ASSERT_TRUE(nav);
  EXPECT_EQ(std::get<PageNavigate>(*nav).path, "/practice/");
}

TEST(PageProtocol, DropsWhatIsNotAMessage) {
  const std::string long_id(129, 'h');
  const char* cases[] = {
      "",
      "not json",
      "[1,2]",
      "\"event\"",
      R"({"id":"h1"})",
      R"({"type":7,"id":"h1"})",
      R"({"type":"reload"})",
      R"({"type":"event"})",
      R"({"type":"event","id":5})",
      R"({"type":"event","id":""})",
      R"({"type":"event","id":"h1","data":"x"})",
      R"({"type":"event","id":"h1","data":[1]})",
      R"({"type":"navigate"})",
      R"({"type":"navigate","path":3})",
      R"({"type":"navigate","path":"relative/"})",
      R"({"type":"navigate","path":"//evil.example/"})",
      R"({"type":"navigate","path":"/a\nb"})",
      "{\"type\":\"event\",\"id\":\"h\xff\"}",
  };
  for (const char* text : cases) {
    EXPECT_FALSE(decode_page_message(text)) << text;
  }
  EXPECT_FALSE(decode_page_message(R"({"type":"event","id":")" + long_id + "\"}"));
  EXPECT_FALSE(
      decode_page_message(R"({"type":"navigate","path":"/)" + std::string(5000, 'a') + "\"}"));
}

TEST(PageProtocol, EncodesThePageState) {
  PageState page;
  page.body_html = "<p class=\"x\">a\nb</p>\xff";
  page.head = {{HeadItem::Kind::Link, "stylesheet", "/assets/app-1.css", ""},
               {HeadItem::Kind::Style, "", "", "p { color: red; }"}};
  page.path = "/other/";
  page.scripts = {"one()", "two()"};
  auto json = nlohmann::json::parse(encode_render(page));
  EXPECT_EQ(json["type"], "render");
  EXPECT_EQ(json["body"], "<p class=\"x\">a\nb</p>\xef\xbf\xbd");  // invalid UTF-8 replaced
  EXPECT_EQ(json["head"], nlohmann::json::parse(R"([
      {"kind":"link","rel":"stylesheet","href":"/assets/app-1.css"},
      {"kind":"style","css":"p { color: red; }"}])"));
  EXPECT_EQ(json["path"], "/other/");
  EXPECT_EQ(json["scripts"], nlohmann::json::parse(R"j(["one()","two()"])j"));
}

}  // namespace
}  // namespace shell::detail
