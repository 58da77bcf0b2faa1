#include "platform/render/text/typesetting.h"

#include <algorithm>
#include <limits>
#include <span>

#include <utf8proc.h>

#include "platform/data/text.h"
#include "platform/render/text/typeface.h"

namespace kv {
namespace {

constexpr char32_t kReplacement = U'\uFFFD';
constexpr char32_t kEllipsis = U'\u2026';
// Marks where a long word may be broken; it shows, as a hyphen, only where the line breaks.
constexpr char32_t kSoftHyphen = U'\u00AD';
// A box made from a layout's own size must hold it in spite of rounding.
constexpr float kSlack = 0.01f;
constexpr int kShrinkBisections = 7;

using Letters = std::span<const Letter>;

bool IsInvisible(char32_t character) {
  const utf8proc_property_t* property = utf8proc_get_property(static_cast<int>(character));
  return property->category == UTF8PROC_CATEGORY_CC || property->ignorable;
}

Letter MakeLetter(char32_t character, const TextStyle& style) {
  const Typeface& own = Typeface::Of(style.weight);
  const Typeface& face = own.FindGlyph(character) ? own : Typeface::Fallback();
  const unsigned glyph =
      face.FindGlyph(character).value_or(face.FindGlyph(kReplacement).value_or(0));
  const float scale = own.CapHeight() / face.CapHeight();
  return {character, &face, glyph, scale, face.Advance(glyph) * scale, style.letterSpacing};
}

void Append(std::vector<Letter>& letters, Letter letter) {
  if (!letters.empty() && letters.back().face == letter.face) {
    letter.gap += letter.face->Kerning(letters.back().character, letter.character) * letter.scale;
  }
  letters.push_back(letter);
}

std::vector<std::vector<Letter>> ReadParagraphs(std::string_view text, const TextStyle& style) {
  std::vector<std::vector<Letter>> paragraphs(1);
  while (!text.empty()) {
    char32_t character = TakeCharacter(text).value_or(kReplacement);
    if (character == '\t') character = ' ';
    if (style.upperCase) character = ShownUpperCase(character);
    if (character == '\n') paragraphs.emplace_back();
    if (character == kSoftHyphen) {
      paragraphs.back().push_back({.character = kSoftHyphen});  // Takes no room of its own.
    } else if (!IsInvisible(character)) {
      Append(paragraphs.back(), MakeLetter(character, style));
    }
  }
  return paragraphs;
}

float WidthOf(Letters letters) {
  if (letters.empty()) return 0;
  float width = -letters.front().gap;
  for (const Letter& letter : letters) width += letter.gap + letter.advance;
  return width;
}

// How many of the first letters fit in `width`.
std::size_t CountFitting(Letters letters, float width) {
  if (letters.empty()) return 0;
  float used = -letters.front().gap;
  for (std::size_t i = 0; i < letters.size(); ++i) {
    used += letters[i].gap + letters[i].advance;
    if (used > width) return i;
  }
  return letters.size();
}

Letters WithoutTrailingSpaces(Letters letters) {
  while (!letters.empty() && letters.back().character == ' ') {
    letters = letters.first(letters.size() - 1);
  }
  return letters;
}

Letters WithoutLeadingSpaces(Letters letters) {
  while (!letters.empty() && letters.front().character == ' ') letters = letters.subspan(1);
  return letters;
}

bool EndsInSoftHyphen(Letters letters) {
  return !letters.empty() && letters.back().character == kSoftHyphen;
}

// Its width as drawn, with the hyphen that a soft one at its end turns into.
float ShownWidth(Letters letters, float hyphenWidth) {
  return WidthOf(letters) + (EndsInSoftHyphen(letters) ? hyphenWidth : 0);
}

enum class LongWords { Keep, Break };

// How many letters go on the first line: up to the last space or hyphen that fits, or soft hyphen
// that fits with the hyphen it shows. The spaces that open a paragraph are not a place to break,
// or its first line would be empty.
std::size_t FindBreak(Letters letters, float width, LongWords longWords, float hyphenWidth) {
  const std::size_t fitting = CountFitting(letters, width);
  if (fitting == letters.size()) return fitting;
  const std::size_t opening = letters.size() - WithoutLeadingSpaces(letters).size();
  for (std::size_t i = fitting; i > opening; --i) {
    const bool afterHyphen =
        i > 1 && letters[i - 1].character == '-' && letters[i - 2].character != ' ';
    const bool atSoftHyphen = i > 1 && EndsInSoftHyphen(letters.first(i)) &&
                              letters[i - 2].character != ' ' &&
                              letters[i - 2].character != kSoftHyphen &&
                              ShownWidth(letters.first(i), hyphenWidth) <= width;
    if (letters[i].character == ' ' || afterHyphen || atSoftHyphen) return i;
  }
  if (longWords == LongWords::Keep) return letters.size();
  // A soft hyphen that did not fit with its hyphen goes on to the next line, where it shows not.
  const std::size_t count = std::max<std::size_t>(fitting, 1);
  return count > 1 && EndsInSoftHyphen(letters.first(count)) ? count - 1 : count;
}

// Counts letters from the end: how many of the last letters fit in `width`.
std::size_t CountFittingFromEnd(Letters letters, float width) {
  float used = 0;
  for (std::size_t count = 1; count <= letters.size(); ++count) {
    const std::size_t i = letters.size() - count;
    used += letters[i].advance + (count > 1 ? letters[i + 1].gap : 0);
    if (used > width) return count - 1;
  }
  return letters.size();
}

// How many letters go on the first line of a text drawn right to left, which holds its end: from
// the first space that leaves a fitting end. The spaces that close the paragraph are no such space.
std::size_t FindBreakFromEnd(Letters letters, float width, LongWords longWords) {
  const std::size_t fitting = CountFittingFromEnd(letters, width);
  if (fitting == letters.size()) return fitting;
  const std::size_t closing = letters.size() - WithoutTrailingSpaces(letters).size();
  for (std::size_t i = letters.size() - fitting - 1; i + closing + 1 < letters.size(); ++i) {
    if (letters[i].character == ' ') return letters.size() - 1 - i;
  }
  return longWords == LongWords::Break ? std::max<std::size_t>(fitting, 1) : letters.size();
}

// Arabic comes stored in its drawn shapes and order, so it is read from the right, and its lines
// go down from the end of the stored text.
bool IsDrawnRightToLeft(Letters letters) {
  return std::ranges::any_of(letters, [](const Letter& letter) {
    return (letter.character >= 0xFB50 && letter.character <= 0xFDFF) ||
           (letter.character >= 0xFE70 && letter.character <= 0xFEFC);
  });
}

class Typesetter {
public:
  Typesetter(std::string_view text, const TextStyle& style, Vec2 box)
      : paragraphs_(ReadParagraphs(text, style)),
        style_(style),
        box_(Limit(box.x), Limit(box.y)),
        minSize_(std::min(style.size, std::max(style.minSize, 1.0f))),
        hyphen_(MakeLetter('-', style)) {}

  // Shrinking reads better than a broken word, and that better than an ellipsis.
  SetText Set() const {
    for (const LongWords longWords : {LongWords::Keep, LongWords::Break}) {
      if (const std::optional<float> size = LargestFittingSize(longWords)) {
        return Finish(BreakLines(*size, longWords), *size);
      }
    }
    return Finish(BreakLines(minSize_, LongWords::Break), minSize_);
  }

private:
  static float Limit(float side) {
    return side > 0 ? side + kSlack : std::numeric_limits<float>::infinity();
  }

  std::vector<Letters> BreakLines(float size, LongWords longWords) const {
    std::vector<Letters> lines;
    for (Letters rest : paragraphs_) {
      if (style_.wrap && IsDrawnRightToLeft(rest)) {
        BreakFromEnd(rest, size, longWords, lines);
        continue;
      }
      const std::size_t first = lines.size();
      do {
        const std::size_t count =
            style_.wrap ? FindBreak(rest, box_.x / size, longWords, HyphenWidth()) : rest.size();
        lines.push_back(count < rest.size() ? WithoutTrailingSpaces(rest.first(count)) : rest);
        rest = rest.subspan(count);
        while (!rest.empty() && rest.front().character == ' ') rest = rest.subspan(1);
      } while (!rest.empty());
      if (lines.size() - first >= 2) KeepCompany(lines[lines.size() - 2], lines.back(), size);
    }
    return lines;
  }

  // A paragraph does not end in a word alone on its line: the line before gives it its own last
  // word, when that line keeps two more and the pair fits.
  void KeepCompany(Letters& before, Letters& last, float size) const {
    constexpr std::size_t kWordsLeftBefore = 2;
    if (std::ranges::count(last, U' ', &Letter::character) > 0) return;
    std::size_t spaces = 0;
    std::size_t lastSpace = before.size();
    for (std::size_t i = 1; i < before.size(); ++i) {
      if (before[i].character == ' ' && before[i - 1].character != ' ') {
        ++spaces;
        lastSpace = i;
      }
    }
    if (spaces < kWordsLeftBefore) return;
    const Letters joined(before.data() + lastSpace + 1, last.data() + last.size());
    if (!FitsAcross(joined, size)) return;
    last = WithoutLeadingSpaces(joined);
    before = WithoutTrailingSpaces(before.first(lastSpace));
  }

  void BreakFromEnd(Letters rest, float size, LongWords longWords,
                    std::vector<Letters>& lines) const {
    do {
      const std::size_t count = FindBreakFromEnd(rest, box_.x / size, longWords);
      lines.push_back(WithoutLeadingSpaces(rest.last(count)));
      rest = WithoutTrailingSpaces(rest.first(rest.size() - count));
    } while (!rest.empty());
  }

  float HyphenWidth() const { return hyphen_.gap + hyphen_.advance; }

  bool FitsAcross(Letters line, float size) const {
    return ShownWidth(line, HyphenWidth()) <= box_.x / size;
  }

  // Soft hyphens are left out, but for one that ends the line, which shows.
  TextLine Shown(Letters letters) const {
    TextLine line;
    for (const Letter& letter : letters) {
      if (letter.character != kSoftHyphen) line.letters.push_back(letter);
    }
    if (EndsInSoftHyphen(letters)) line.letters.push_back(hyphen_);
    line.width = WidthOf(line.letters);
    return line;
  }

  bool FitsDown(std::size_t lines, float size) const {
    return HeightOfLines(lines, style_) * size <= box_.y;
  }

  bool Fits(float size, LongWords longWords) const {
    const std::vector<Letters> lines = BreakLines(size, longWords);
    return FitsDown(lines.size(), size) &&
           std::ranges::all_of(lines, [&](Letters line) { return FitsAcross(line, size); });
  }

  std::optional<float> LargestFittingSize(LongWords longWords) const {
    if (Fits(style_.size, longWords)) return style_.size;
    if (!Fits(minSize_, longWords)) return std::nullopt;
    float fitting = minSize_;
    float tooLarge = style_.size;
    for (int i = 0; i < kShrinkBisections; ++i) {
      const float middle = (fitting + tooLarge) / 2;
      (Fits(middle, longWords) ? fitting : tooLarge) = middle;
    }
    return fitting;
  }

  // A line read from the right ends at its left.
  TextLine EndInEllipsis(Letters letters, float size) const {
    const Letter ellipsis = MakeLetter(kEllipsis, style_);
    const float room = box_.x / size - ellipsis.advance - ellipsis.gap;
    TextLine line;
    if (IsDrawnRightToLeft(letters)) {
      const Letters kept = WithoutLeadingSpaces(letters.last(CountFittingFromEnd(letters, room)));
      line.letters.push_back(ellipsis);
      line.letters.insert(line.letters.end(), kept.begin(), kept.end());
    } else {
      const Letters kept = WithoutTrailingSpaces(letters.first(CountFitting(letters, room)));
      line.letters.assign(kept.begin(), kept.end());
      line.letters.push_back(ellipsis);
    }
    std::erase_if(line.letters,
                  [](const Letter& letter) { return letter.character == kSoftHyphen; });
    line.width = WidthOf(line.letters);
    return line;
  }

  // The first line is always shown, however low the box.
  SetText Finish(const std::vector<Letters>& lines, float size) const {
    SetText text{.size = size};
    for (std::size_t i = 0; i < lines.size(); ++i) {
      const Letters line = lines[i];
      const bool hidesRest = i + 1 < lines.size() && !FitsDown(i + 2, size);
      const bool cut = hidesRest || !FitsAcross(line, size);
      text.lines.push_back(cut ? EndInEllipsis(line, size) : Shown(line));
      text.lines.back().rightToLeft = style_.wrap && IsDrawnRightToLeft(line);
      text.cutOff |= cut;
      if (hidesRest) break;
    }
    return text;
  }

  std::vector<std::vector<Letter>> paragraphs_;
  const TextStyle& style_;
  Vec2 box_;
  float minSize_;
  Letter hyphen_;
};

}  // namespace

SetText Typeset(std::string_view text, const TextStyle& style, Vec2 box) {
  return Typesetter(text, style, box).Set();
}

float HeightOfLines(std::size_t count, const TextStyle& style) {
  return 1 + static_cast<float>(count - 1) * style.lineHeight;
}

}  // namespace kv
