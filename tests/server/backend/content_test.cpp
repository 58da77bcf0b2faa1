/*
 * Checks the game's content files and their translations, by loading deliberately damaged copies
 * and by comparing the shipped files with each other. The fixture gives each test a private copy
 * of the content folder and points the server's options at it, so tests can rewrite files freely.
 * Some tests edit a file and read the loader's complaint; others edit, restart the server and look
 * at its replies. The remaining tests bypass the server and read the JSON directly, because a text
 * missing from a language would otherwise come back filled with English.
 */
#include <fstream>
#include <map>
#include <regex>
#include <set>

#include <gmock/gmock.h>

#include "platform/data/text.h"
#include "server/backend/backend_fixture.h"

namespace kv::server {
namespace {

namespace fs = std::filesystem;

class BackendContent : public BackendFixture {
protected:
  // The copy is made before the option is changed, since the option still names the source.
  // canonical() resolves links and throws if that folder does not exist.
  BackendContent() {
    fs::copy(fs::canonical(options.contentFolder), copy, fs::copy_options::recursive);
    options.contentFolder = copy;
  }

  Reply Read(const std::string& file) const { return Reply::parse(std::ifstream(copy / file)); }

  // Creates missing folders first, so a test can add a whole language by writing one file. The
  // temporary stream closes at the end of its statement, which puts the text on disk before
  // anything loads it.
  void Write(const std::string& file, const std::string& text) const {
    fs::create_directories((copy / file).parent_path());
    std::ofstream(copy / file) << text;
  }

  // Only a std::runtime_error counts as a refusal; an exception of another kind escapes and fails
  // the test.
  std::string Complaint() const {
    try {
      LoadContent(copy);
    } catch (const std::runtime_error& failure) {
      return failure.what();
    }
    return "none";
  }

  // Set by its initializer before the constructor's body runs, which already copies into it; the
  // base class has built folder by then.
  const fs::path copy = folder / "content";
};

TEST_F(BackendContent, WhatWouldBreakTheGameIsRefusedByFileAndEntry) {
  struct Case {
    std::string file;
    std::string pointer;
    Reply value;
    std::string complaint;
  };
  const std::string players = "cards/players.json";
  const std::string magic = "cards/magic.json";
  // Pointers count from 0 while complaints count entries from 1 or give the entry's id:
  // "/9/levels/1/defense" is reported as "[id 10] levels [entry 2] defense".
  const std::vector<Case> cases{
      {players, "/9/id", 77, "[id 77] id must be a whole number, 10"},
      {players, "/9/mana", 6, "[id 10] mana must be a whole number, 0 to 5"},
      {players, "/9/mana", 1.5, "[id 10] mana must be a whole number"},
      {players, "/9/rarity", 4, "[id 10] levels must have 4 entries"},
      {players, "/9/target", 3, "[id 10] has a target that can never be played"},
      {players, "/9/starter", 1, "[id 10] starter is taken"},
      {players, "/9/levels/1/defense", 0, "[id 10] levels [entry 2] defense must be"},
      {players, "/9/levels/1/attack", 100, "[id 10] levels [entry 2] attack must be"},
      {players, "/9/levels/0/skills/sk_fly", 1,
       "[id 10] levels [entry 1] skills sk_fly is no known"},
      {players, "/0/unlock_level", 8, "[id 1] starter must be unlocked from the start"},
      {magic, "/0/target", 0, "[id 101] has a target that can never be played"},
      {magic, "/0/target", 4,
       "[id 101] levels [entry 1] skills sk_attack does nothing to a keeper"},
      {magic, "/0/levels/0/defense", 1, "[id 101] levels [entry 1] must have no defence"},
      {"config.json", "/settings/config_goalkeeper_basepoints", 4, "settings config_goalkeeper_b"},
      {"config.json", "/settings/config_goalkeeper_increment", 2, "settings config_goalkeeper_i"},
      {"config.json", "/settings/config_club_active", true, "settings config_club_active must be"},
      {"levels.json", "/upgrades/rare/0/experience", 0, "upgrades rare [entry 1] experience"},
      {"divisions.json", "/2/stars", 90, "[id 7] stars must be"},
      {"boxes.json", "/kinds/0/unlock_seconds", kDay, "kinds [id 1] unlock_seconds must be"},
      {"boxes.json", "/kinds/0/min_epic", 6, "kinds [id 1] must hold more cards than"},
      {"shop.json", "/boxes/1/kind", 7, "boxes [entry 2] is on sale twice"},
      {"shop.json", "/cash_packs", Reply::array(), "cash_packs must have 3 entries"},
      {"ads.json", "/cash_vids/active", 1, "cash_vids cannot be active together with"},
      {"news.json", "/items/2/id", 900, "items [id 900] needs the English text news_items/900"},
      {"keepers.json", "/1", {{"id", 2}}, "[id 2] needs \"name\""},
      {"translations/en/core.json", "/club/not_enough_division_title", "REACH DIVISION",
       "club not_enough_division_title must end with a blank"},
  };
  for (const Case& test : cases) {
    const Reply sound = Read(test.file);
    Reply spoilt = sound;
    // The pointer may also name a key that is not there yet, such as sk_fly, which is then added.
    spoilt[Reply::json_pointer(test.pointer)] = test.value;
    Write(test.file, spoilt.dump());
    // Only the start is compared, so an expected complaint may stop before the end of the loader's
    // wording.
    EXPECT_THAT(Complaint(), testing::StartsWith(test.file + ": " + test.complaint));
    // Each case damages one value in otherwise sound content, so the file must be put back before
    // the next one.
    Write(test.file, sound.dump());
  }
  // Shows that the restored files load, so the complaints above came from the damaged values
  // alone.
  EXPECT_EQ(Complaint(), "none");
  const Reply texts = Read("translations/en/core.json");
  Reply lacking = texts;
  lacking["error"].erase("find_opponent");
  Write("translations/en/core.json", lacking.dump());
  // Names the language's folder instead of a file, as a text may stand in any file of its
  // language.
  EXPECT_EQ(Complaint(), "translations/en: needs error/find_opponent");
  Write("translations/en/core.json", texts.dump());
  // Unfinished JSON must also arrive as a std::runtime_error that begins with the file's name.
  Write("shop.json", "{");
  EXPECT_THAT(Complaint(), testing::StartsWith("shop.json: "));
}

TEST_F(BackendContent, TranslationsAreMergedAndTheirHolesFilledWithEnglish) {
  fs::remove_all(copy / "translations/fr");
  // Box 7 has the same name in both files, which is accepted; box 8 is in neither, so its name
  // comes from English.
  Write("translations/fr/a.json", R"({"box_names": {"7": "Coffre"}})");
  Write("translations/fr/b.json",
        R"({"box_names": {"7": "Coffre"}, "cards": {"102_desc": "{sk_damage} dégâts"}})");
  Restart();
  Succeeds(ann, "Users/selectLanguage", {{"language", "fr"}});
  Reply reply = StartUp(ann);

  EXPECT_EQ(reply["usuario"]["shop"]["boxes"][0]["name"], "Coffre");
  EXPECT_EQ(reply["KVQConfig"]["textos"]["box_names"]["8"], "Epic Box");
  // The card and its next level share one text, yet each must show its own level's damage.
  for (Reply card : {reply["magic_cards"][1], reply["magic_cards"][1]["next_level"]}) {
    EXPECT_EQ(card["desc"], Field(card["skills"]["sk_damage"]) + " dégâts");
  }

  // A third file that disagrees about box 7 is refused; no file silently overrides another.
  Write("translations/fr/c.json", R"({"box_names": {"7": "Boîte"}})");
  EXPECT_EQ(Complaint(), "translations/fr/c.json: box_names 7 is \"Coffre\" in another file");
}

// The amounts that a text fills in, such as "{sk_damage}".
std::multiset<std::string> AmountsIn(const std::string& text) {
  static const std::regex amount(R"(\{[a-z_]+\})");
  // A multiset ignores order but counts repeats: a translation may move "{sk_damage}" within the
  // sentence, but not drop it or use it twice where English has it once.
  std::multiset<std::string> amounts;
  for (std::sregex_iterator it(text.begin(), text.end(), amount), end; it != end; ++it) {
    amounts.insert(it->str());
  }
  return amounts;
}

// Every text of one language, by "section/key", with its amounts.
using Texts = std::map<std::string, std::multiset<std::string>>;

Texts TextsIn(const fs::path& folder) {
  Texts texts;
  for (const auto& file : fs::directory_iterator(folder)) {
    const Reply sections = Reply::parse(std::ifstream(file.path()));
    for (const auto& [section, keys] : sections.items()) {
      for (const auto& [key, text] : keys.items()) {
        texts[section + "/" + key] = AmountsIn(text.get<std::string>());
      }
    }
  }
  return texts;
}

TEST_F(BackendContent, EveryLanguageHasEveryTextAndEveryCard) {
  // English card texts live with the cards; the others under "cards", by id and part.
  Texts english = TextsIn(copy / "translations/en");
  for (const std::string file : {"players", "magic"}) {
    for (const Reply& card : Read("cards/" + file + ".json")) {
      for (const std::string part : {"name", "desc", "skills_desc"}) {
        // A part that is absent reads as empty, and an empty part needs no translation.
        const std::string text = card.value(part, "");
        // Players' names are left out, so a language that translates one fails the check for texts
        // that English lacks.
        const bool translated = part != "name" || file == "magic";
        if (translated && !text.empty()) {
          // The description of card 102 becomes "cards/102_desc", the form used in the language
          // files.
          english[fmt::format("cards/{}_{}", card["id"].get<int>(), part)] = AmountsIn(text);
        }
      }
    }
  }
  std::set<std::string> languages;
  for (const auto& folder : fs::directory_iterator(copy / "translations")) {
    const std::string language = folder.path().filename();
    if (language == "en" || language == "ar_source") continue;
    languages.insert(language);
    const Texts texts = TextsIn(folder.path());
    for (const auto& [key, amounts] : english) {
      const auto found = texts.find(key);
      if (found == texts.end()) {
        // Records the failure and goes on, so one run lists every gap.
        ADD_FAILURE() << language << " lacks " << key;
      } else {
        EXPECT_EQ(found->second, amounts) << language << " fills in other amounts in " << key;
      }
    }
    for (const auto& entry : texts) {
      EXPECT_TRUE(english.contains(entry.first))
          << language << " has " << entry.first << ", which English lacks";
    }
  }
  // An exact match: adding or removing a language folder means changing this list too.
  EXPECT_EQ(languages, (std::set<std::string>{"ar", "de", "es", "fr", "hr", "it", "pt", "tr"}));
}

// Every text of one language, by "section/key".
std::map<std::string, std::string> WordsIn(const fs::path& folder) {
  std::map<std::string, std::string> words;
  for (const auto& file : fs::directory_iterator(folder)) {
    const Reply sections = Reply::parse(std::ifstream(file.path()));
    for (const auto& [section, keys] : sections.items()) {
      for (const auto& [key, text] : keys.items()) words[section + "/" + key] = text;
    }
  }
  return words;
}

// What the content names by an id, such as a box, a pack, an offer or a rank, has its name in each
// language's own files: the server would fill a hole with English.
TEST_F(BackendContent, EverythingThatTheContentNamesIsNamedInEveryLanguage) {
  std::set<std::string> names{"currency_names/coins", "currency_names/cash",
                              "club_event/name",      "club_event/rules",
                              "gift_titles/comeback", "gift_titles/club_event"};
  // dump() writes a numeric id bare, so box 7 gives "box_names/7"; a string id would keep its
  // quotes and match no key. Each entry must have the id field.
  const auto add = [&](const std::string& section, const Reply& entries, const char* id = "id") {
    for (const Reply& entry : entries)
      names.insert(fmt::format("{}/{}", section, entry[id].dump()));
  };
  add("box_names", Read("boxes.json")["kinds"]);
  const Reply shop = Read("shop.json");
  add("cash_pack_names", shop["cash_packs"]);
  add("coin_pack_names", shop["coin_packs"]);
  add("offer_titles", shop["offers"]);
  add("offer_subtitles", shop["offers"]);
  add("rank_names", Read("seasons.json")["ranks"]);
  add("news_items", Read("news.json")["items"]);
  for (const auto& folder : fs::directory_iterator(copy / "translations")) {
    const auto words = WordsIn(folder.path());
    for (const std::string& name : names) {
      EXPECT_TRUE(words.contains(name)) << folder.path().filename() << " lacks " << name;
    }
  }
}

// One thing has one name in each language, wherever it is shown; French sets its high marks off
// by a blank that no line may break at.
TEST_F(BackendContent, EachLanguageNamesAThingOneWayAndSpacesItsMarks) {
  for (const auto& folder : fs::directory_iterator(copy / "translations")) {
    const std::string language = folder.path().filename();
    if (language == "ar_source") continue;
    // Must come before the ToShownUpper() calls, since capitals can differ by language. Comparing
    // in capitals lets the three texts differ in case only.
    SetCasingLanguage(language);
    const auto words = WordsIn(folder.path());
    const std::string social = ToShownUpper(words.at("register/social"));
    EXPECT_EQ(ToShownUpper(words.at("settings/social_login")), social) << language;
    EXPECT_EQ(ToShownUpper(words.at("social_login/title")), social) << language;
    if (language != "fr") continue;
    // Finds an ordinary blank before a high mark or inside the quotation marks, as in "Oui !"; a
    // no-break space does not match, nor does a missing blank. The quotation marks stand outside
    // the brackets because each takes two bytes in UTF-8 and std::regex matches single chars
    // there.
    static const std::regex looseMark(" [!?:;]| »|« ");
    for (const auto& [key, text] : words) {
      EXPECT_FALSE(std::regex_search(text, looseMark)) << key << ": " << text;
    }
  }
  // The casing language outlives the loop, so it is set back to English for whatever runs next.
  SetCasingLanguage("en");
}

TEST_F(BackendContent, AnAnnouncementBecomesTheServerMessage) {
  EXPECT_FALSE(StartUp(ann)["usuario"].contains("server_message"));
  // The announcement is a key, not a text: "cup" is looked up under announcement_titles for the
  // title and under announcements for the message.
  Write("news.json", R"({"items": [], "announcement": "cup"})");
  Write("translations/en/cup.json",
        R"({"announcement_titles": {"cup": "Cup"}, "announcements": {"cup": "Tonight"}})");
  Restart();
  EXPECT_EQ(StartUp(ann)["usuario"]["server_message"],
            (Reply{{"title", "Cup"}, {"message", "Tonight"}}));
}

}  // namespace
}  // namespace kv::server
