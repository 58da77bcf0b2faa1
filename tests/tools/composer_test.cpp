/*
 * Feeds small SVG documents to the composer and looks for telling fragments in the pictures, index
 * lines and error messages that come back. Every test starts from the same shared parts, to which
 * it adds art of its own.
 */
#include "art/composer.h"

#include <gmock/gmock.h>

namespace kv::art {
namespace {

using testing::HasSubstr;
using testing::Not;
using testing::ThrowsMessage;

// The coin needs the gradient, so references have to be followed through parts, and it also refers
// to itself, which must not go on forever. The value "shared" marks where a gradient came from.
Composer WithParts() {
  Composer composer;
  composer.AddParts("parts.svg", R"svg(<svg>
    <linearGradient id="gold" x2="shared"/>
    <g id="coin"><circle fill="url(#gold)"/><use href="#coin"/></g>
    <g id="unused"/></svg>)svg");
  return composer;
}

TEST(ArtComposer, SplicesOnlyWhatIsReferredToAndSizesInPixels) {
  auto composer = WithParts();
  composer.AddArt("Icons/Coin.svg", R"(<svg width="40" height="20"><use href="#coin"/></svg>)");

  const auto& picture = composer.pictures().at("Icons/Coin");
  EXPECT_THAT(picture.svg, HasSubstr(R"(id="gold")"));
  EXPECT_THAT(picture.svg, Not(HasSubstr("unused")));
  // The picture is 1.5 times the stated size, 40 by 20 becoming 60 by 30, while the index line
  // keeps the stated one.
  EXPECT_THAT(picture.svg, HasSubstr(R"(width="60" height="30")"));
  EXPECT_EQ(IndexLine(picture), "Icons/Coin 40 20 0 0 0 0");
}

TEST(ArtComposer, PicturesOfASheetInheritItsAttributesAndPreferItsPieces) {
  auto composer = WithParts();
  composer.AddArt("Kit/sheet.svg", R"(
    <svg data-sheet="" width="10" height="10" data-border="1 2 3 4">
      <defs><linearGradient id="gold" x2="local"/></defs>
      <svg id="A"><use href="#coin"/></svg>
      <svg id="B" width="30"/></svg>)");

  // The art names only the coin; the gradient is reached through that shared part, and still the
  // sheet's own one wins.
  EXPECT_THAT(composer.pictures().at("Kit/A").svg, HasSubstr("local"));
  EXPECT_THAT(composer.pictures().at("Kit/A").svg, Not(HasSubstr("shared")));
  // B replaces the width of 10 with 30 and takes the height and the border from the sheet.
  EXPECT_EQ(IndexLine(composer.pictures().at("Kit/B")), "Kit/B 30 10 1 2 3 4");
}

TEST(ArtComposer, NamesTheFault) {
  const std::pair<const char*, const char*> cases[] = {
      {R"(<svg width="1" height="1"><use href="#ghost"/></svg>)", "Bad: refers to '#ghost'"},
      {R"(<svg width="1"/>)", "Bad: needs a width and a height"},
      {R"(<svg width="1" height="1" data-border="4"/>)", "Bad: data-border"},
      {R"(<svg data-sheet="" width="1" height="1"><svg id="A"/><svg id="A"/></svg>)", "A: two"},
      {R"(<svg data-sheet=""><g id="a"/><g id="a"/></svg>)", "Bad.svg: the id 'a'"},
      {"<svg><g></svg>", "Bad.svg: Start-end tags mismatch"}};
  for (const auto& [text, message] : cases) {
    EXPECT_THAT([svg = text] { WithParts().AddArt("Bad.svg", svg); },
                ThrowsMessage<std::runtime_error>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace kv::art
