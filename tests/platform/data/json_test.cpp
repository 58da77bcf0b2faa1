/*
 * Checks Json from two sides. The first two tests give the same text to Json and to SharedReader,
 * from a fixed list and from seeds mangled at random, and ask that both accept or refuse it and,
 * if accepted, describe it with the same shape string. The others read scalars, follow absent
 * members, refuse broken text and write values out, against results spelt out in place.
 */
#include "platform/data/json.h"

#include <random>

#include <gmock/gmock.h>

#include "platform/data/text.h"
#include "support/json_shapes.h"

namespace kv {
namespace {

// ShapeOf gives nothing for a text it refuses, which must match a Json that does not exist. A
// failed ASSERT leaves this helper alone and the caller runs on, so a caller that wants to stop
// has to ask HasFailure.
void ExpectReadAsTheSharedReaderDoes(std::string_view text) {
  const std::optional<std::string> expected = SharedReader::ShapeOf(text);
  const Json json = Json::Parse(text);
  ASSERT_EQ(json.Exists(), expected.has_value()) << testing::PrintToString(std::string(text));
  if (expected) {
    EXPECT_EQ(Shape(json), *expected) << testing::PrintToString(std::string(text));
  }
}

TEST(Json, ReadsEachTextAsAWellTriedReaderDoes) {
  // One level apart, so a depth limit lying between 128 and 129 has to be the same in both
  // readers.
  const std::string deepest = std::string(128, '[') + std::string(128, ']');
  const std::string tooDeep = std::string(129, '[') + std::string(129, ']');
  const std::string huge = "1" + std::string(400, '0');
  const std::string hugeBelow = "-" + huge;
  const std::string hugeFraction = huge + ".5";
  // For all its length this is 0.1, since the 400 zeros come after the 1.
  const std::string tiny = "0." + huge;
  // The lengths are spelt out because a view made from the pointer alone would end at the first
  // NUL and lose what follows it.
  const std::string_view withNul("{\"a\":1}\0 garbage", 17);
  const std::string_view nulInString("\"a\0b\"", 5);
  for (const std::string_view text : std::initializer_list<std::string_view>{
           R"({"a":[1,-2,3.50,-0,-0.0,1e5,1E+5,2e-3,true,false,null,"x"],"b":{}})",
           " \t\r\n[ ] ",
           "0",
           "-",
           "01",
           "1.",
           ".5",
           "+1",
           "1e",
           "--1",
           "1.5e+",
           "0x10",
           "18446744073709551615",
           "18446744073709551616",
           "-9223372036854775808",
           "-9223372036854775809",
           "123456789012345678901234567890",
           "1e308",
           "1e309",
           "-1e400",
           "1e-400",
           "4.9e-324",
           "1.7976931348623157e308",
           "1.7976931348623159e308",
           "0.00001e313",
           "0.00001e-330",
           "1e99999999999999999999",
           "1e-99999999999999999999",
           R"("\"\\\/\b\f\n\r\t")",
           R"("\u00e9\u00C9\u20ac\ud83d\ude00")",
           R"("\u0000")",
           R"("\ud83d")",
           R"("\ude00")",
           R"("\ud83d\u0041")",
           R"("\ud83dx")",
           R"("\u12")",
           R"("\x")",
           "\"a\tb\"",
           "\"\x7F\"",
           "\"\xC3\xA9\"",
           "\"\xC0\xAF\"",
           "\"\xE0\x80\xAF\"",
           "\"\xED\xA0\x80\"",
           "\"\xF4\x90\x80\x80\"",
           "\"\xF0\x9F\x98\x80\"",
           "\"\xED\x9F\xBF\"",
           "\"\xEE\x80\x80\"",
           "\"\xEF\xBF\xBF\"",
           "\"\xF4\x8F\xBF\xBF\"",
           R"("\uFFFF")",
           "\"\xC3\"",
           "\"\xFF\"",
           "\xEF\xBB\xBF{}",
           "\xEF\xBB{}",
           " \xEF\xBB\xBF{}",
           R"({"a":1,"a":2})",
           R"({"a" : 1 , "b":[ 1 , 2 ] })",
           R"({"a":1,})",
           "[1,]",
           "[,1]",
           R"({"a"})",
           R"({1:2})",
           "{'a':1}",
           "[1 2]",
           "tru",
           "truex",
           "nul",
           "[]]",
           "[",
           "\"abc",
           withNul,
           nulInString,
           std::string_view("\0", 1),
           deepest,
           tooDeep,
           huge,
           hugeBelow,
           hugeFraction,
           tiny}) {
    ExpectReadAsTheSharedReaderDoes(text);
  }
}

// Texts near valid ones are where a reader's edges are.
TEST(Json, ReadsMangledTextsAsAWellTriedReaderDoes) {
  const std::vector<std::string> seeds = {
      R"({"status":0,"Club":{"messages":[{"type":"Text","id_message":12,"userID":2,)"
      R"("message":"Who is up for a match? \u00e9\ud83d\ude00","time":1.8e9}]}})",
      R"([-0.5e-7,0,18446744073709551615,"Zo\u00eb \"q\" \\",true,false,null,{}])",
      "{\"\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\":[[[]],{\"\":\"\"}]}"};
  constexpr std::string_view kPieces[] = {
      "{", "}", "[", "]", "\"", ",", ":", "\\",   "u",    "d8",   "dc",   "0",    "9",   "-",
      "+", ".", "e", " ", "\n", "t", "n", "\x80", "\xBF", "\xC3", "\xED", "\xF4", "\xFF"};
  // The seed is fixed and the generator's raw output is used without a distribution, so a failing
  // text comes up again on the next run.
  std::mt19937 random(7);
  for (int round = 0; round < 4000; ++round) {
    std::string text = seeds[round % seeds.size()];
    for (int change = 1 + static_cast<int>(random() % 3); change > 0; --change) {
      // One place more than there are characters, so a piece can also go after the end. Erase and
      // replace accept that place too: erase then removes nothing and replace appends.
      const std::size_t at = random() % (text.size() + 1);
      const std::string_view piece = kPieces[random() % std::size(kPieces)];
      switch (random() % 3) {
        case 0:
          text.insert(at, piece);
          break;
        case 1:
          text.erase(at, 1 + random() % 3);
          break;
        default:
          text.replace(at, 1, piece);
          break;
      }
    }
    ExpectReadAsTheSharedReaderDoes(text);
    if (HasFailure()) return;
  }
}

TEST(Json, ReadsEveryScalarThroughItsText) {
  const Json json =
      Json::Parse(R"({"n":5,"s":" +5 ","f":5.50,"z":null,"b":true,"B":"TRUE","t":"4102444800"})");

  EXPECT_EQ(json["n"].Text(), "5");
  EXPECT_EQ(json["s"].RequiredInt(), 5);
  EXPECT_EQ(json["t"].Int64(), 4'102'444'800);
  // 4102444800 is above the largest 32-bit integer, 2147483647, so Int gives the fallback where
  // Int64 reads the value.
  EXPECT_EQ(json["t"].Int(-1), -1);
  EXPECT_EQ(json["missing"].Int64(), 0);
  EXPECT_EQ(json["f"].Text(), "5.50");
  EXPECT_EQ(json["f"].Float(), 5.5F);
  EXPECT_EQ(json["z"].Text(), "null");
  EXPECT_TRUE(json["b"].Bool() && json["B"].Bool() && !json["n"].Bool());
  // A fraction, a null, a boolean and an absent member are no integers: Int gives its fallback for
  // them and RequiredInt throws.
  for (const char* key : {"f", "z", "b", "missing"}) {
    EXPECT_EQ(json[key].Int(-1), -1) << key;
    EXPECT_THROW(json[key].RequiredInt(), ParseError) << key;
  }
}

TEST(Json, ChainsThroughAbsentMembersAndTellsThemFromEmptyOnes) {
  const Json json = Json::Parse(R"({"text":"","object":{},"list":[1]})");

  EXPECT_TRUE(json["text"] && json["object"]);
  EXPECT_FALSE(json["no"]["such"][3]["thing"]);
  // The list holds one element, so 1 is past its end; a negative index and a name asked of a list
  // are absent too.
  EXPECT_FALSE(json["list"][1] || json["list"][-1] || json["list"][""]);
  EXPECT_EQ(json["no"].begin(), json["no"].end());
  EXPECT_EQ(json["list"].Text(), "");
}

TEST(Json, KeepsMemberOrderAndOutlivesItsDocument) {
  // [0] takes the first member by position. The parsed document is a temporary gone after this
  // line, so inner has to keep what it refers to alive.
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
  // With replaces a member in its place and appends a new one; the next line shows that an absent
  // value takes the member out.
  EXPECT_EQ(json.With({"name", 2}).With({"x", "y"}).Dump(), R"({"name":2,"ids":[1],"x":"y"})");
  EXPECT_EQ(json.With({"name", Json()}).Dump(), R"({"ids":[1]})");
  // The byte FF cannot occur in UTF-8 and is written as U+FFFD, so this text does not come back as
  // it was.
  EXPECT_EQ(Json::Parse(Json::String("a\xFF").Dump()).Text(), "a\uFFFD");
}

}  // namespace
}  // namespace kv
