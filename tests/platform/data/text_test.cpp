/*
 * Checks the text helpers, and with them the form encoding and the XML resource look-up, against
 * results written out in full. The cases turn on characters of more than one byte, casing that
 * follows a language and the limits of number parsing.
 */
#include "platform/data/text.h"

#include <gmock/gmock.h>

#include "platform/data/form.h"
#include "platform/data/text_resource.h"

namespace kv {
namespace {

TEST(Text, WorksOnWholeCharacters) {
  EXPECT_EQ(ToUpper("año é"), "AÑO É");
  EXPECT_EQ(ToLower("AÑO"), "año");
  // FF is no valid UTF-8; it counts as a character of its own and comes out as U+FFFD.
  EXPECT_EQ(ReverseCodePoints("añ😀\xFF"), "\uFFFD😀ña");
  EXPECT_EQ(CodePointCount("añ😀"), 3);
  EXPECT_EQ(Utf16Length("añ😀"), 4);
  // The emoji takes UTF-16 units 3 and 4. A limit of 3 would split it, so the cut falls before it.
  EXPECT_EQ(TruncateUtf16("añ😀b", 3), "añ");
}

// Turkish capitals keep the dot of a dotted i; text that is not shown, such as addresses, keeps
// the general rule whatever the language.
TEST(Text, ShownCapitalsFollowTheLanguage) {
  const struct {
    const char* language;
    const char* shown;
  } cases[] = {{"tr", "TURU BİTİR · İLK EL · KIŞ"}, {"en", "TURU BITIR · İLK EL · KIŞ"}};
  for (const auto& [language, shown] : cases) {
    // The language stays set after the call, so the last case leaves English behind.
    SetCasingLanguage(language);
    EXPECT_EQ(ToShownUpper("turu bitir · İlk el · kış"), shown) << language;
    EXPECT_EQ(ToUpper("bitir"), "BITIR") << language;
    EXPECT_EQ(ToLower("HTTP://KICKVALE.INVALID"), "http://kickvale.invalid") << language;
  }
}

TEST(Text, SplitsAndReplaces) {
  EXPECT_THAT(Split("a,,b,", ','), testing::ElementsAre("a", "", "b", ""));
  EXPECT_EQ(ReplaceAll("a-a", "a", "aa"), "aa-aa");
}

TEST(Text, ParsesOnlyWholeDecimalIntegers) {
  EXPECT_EQ(ParseInt(" +12\n"), 12);
  EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
  // The last text is one more than INT32_MAX and is refused rather than wrapped.
  for (const char* text : {"", " ", "+", "+-1", "1.0", "1e3", "0x10", "1 2", "2147483648"}) {
    EXPECT_EQ(TryParseInt(text), std::nullopt) << text;
  }
  EXPECT_EQ(TryParseFloat("nan"), std::nullopt);
}

TEST(Form, KeepsOrderAndRepeatedNamesAndEscapesValues) {
  const Form form = Form().AddField("lic", 1).AddField("name", "a b&ñ=/").AddField("lic", 2);

  EXPECT_EQ(form.Encode(), "lic=1&name=a%20b%26%C3%B1%3D%2F&lic=2");
  // Of a repeated name, Find gives the value added last, while Encode writes both.
  EXPECT_EQ(form.Find("lic"), "2");
}

TEST(TextResource, ReadsAnElementOrSaysWhatIsMissing) {
  EXPECT_GT(ParseInt(ReadXmlResource("Xml/license", "license/gameVersion")), 0);
  EXPECT_THROW(ReadXmlResource("Xml/license", "license/other"), ParseError);
  EXPECT_THROW(ReadXmlResource("Xml/other", "license"), ParseError);
}

}  // namespace
}  // namespace kv
