#include "platform/data/json.h"

#include <gmock/gmock.h>

#include "platform/data/text.h"

namespace kv {
namespace {

TEST(Json, ReadsEveryScalarThroughItsText) {
  const Json json =
      Json::Parse(R"({"n":5,"s":" +5 ","f":5.50,"z":null,"b":true,"B":"TRUE","t":"4102444800"})");

  EXPECT_EQ(json["n"].Text(), "5");
  EXPECT_EQ(json["s"].RequiredInt(), 5);
  EXPECT_EQ(json["t"].Int64(), 4'102'444'800);
  EXPECT_EQ(json["t"].Int(-1), -1);
  EXPECT_EQ(json["missing"].Int64(), 0);
  EXPECT_EQ(json["f"].Text(), "5.50");
  EXPECT_EQ(json["f"].Float(), 5.5F);
  EXPECT_EQ(json["z"].Text(), "null");
  EXPECT_TRUE(json["b"].Bool() && json["B"].Bool() && !json["n"].Bool());
  for (const char* key : {"f", "z", "b", "missing"}) {
    EXPECT_EQ(json[key].Int(-1), -1) << key;
    EXPECT_THROW(json[key].RequiredInt(), ParseError) << key;
  }
}

TEST(Json, ChainsThroughAbsentMembersAndTellsThemFromEmptyOnes) {
  const Json json = Json::Parse(R"({"text":"","object":{},"list":[1]})");

  EXPECT_TRUE(json["text"] && json["object"]);
  EXPECT_FALSE(json["no"]["such"][3]["thing"]);
  EXPECT_FALSE(json["list"][1] || json["list"][-1] || json["list"][""]);
  EXPECT_EQ(json["no"].begin(), json["no"].end());
  EXPECT_EQ(json["list"].Text(), "");
}

TEST(Json, KeepsMemberOrderAndOutlivesItsDocument) {
  const Json inner = Json::Parse(R"({"inner":{"z":1,"a":[2],"m":3}})")[0];

  std::string keys;
  for (const Json& member : inner) keys += member.Key();
  EXPECT_EQ(keys, "zam");
  EXPECT_EQ(inner[2].Int(), 3);
}

TEST(Json, WhatDoesNotParseIsAbsent) {
  const std::string deep = std::string(100'000, '[') + std::string(100'000, ']');
  for (const std::string text : {"", "<html>", R"({"a":1)", R"({"a":1} x)", deep.c_str()}) {
    EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 20);
  }
}

TEST(Json, WritesAnyTextSoThatItReadsBack) {
  const std::string name = "\"Zoë\"\\\n";
  const Json json = Json::Object({{"name", name}, {"ids", Json::Array({Json::Number(1)})}});

  EXPECT_EQ(json.Dump(), R"({"name":"\"Zoë\"\\\n","ids":[1]})");
  EXPECT_EQ(json.With({"name", 2}).With({"x", "y"}).Dump(), R"({"name":2,"ids":[1],"x":"y"})");
  EXPECT_EQ(json.With({"name", Json()}).Dump(), R"({"ids":[1]})");
  EXPECT_EQ(Json::Parse(Json::String("a\xFF").Dump()).Text(), "a\uFFFD");
}

}  // namespace
}  // namespace kv
