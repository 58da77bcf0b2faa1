/*
 * Checks the lookup of texts by section and key, the report of missing keys to the server, the
 * reversal of Arabic and the I18N component that fills a label. ReportCollector takes the place of
 * the network and keeps each report. The dictionary is shared state that InitServer replaces as a
 * whole, so a test chooses when texts arrive.
 */
#include <gmock/gmock.h>

#include "core/boxes/box_data.h"
#include "core/services/services.h"
#include "core/translations/i18n.h"
#include "core/translations/i18n_dictionary.h"
#include "core/translations/translater.h"
#include "core/user/config.h"
#include "platform/ui/label.h"
#include "support/stage.h"

namespace kv {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Notes each reported text as "section/key/text", and never answers.
class ReportCollector : public HttpTransport {
public:
  void Start(const HttpRequest& request, DownloadRef) override {
    const Form& form = request.form.value();
    reports.push_back(fmt::format("{}/{}/{}", form.Find("section").value(),
                                  form.Find("key").value(), form.Find("text").value()));
  }
  void Pump() override {}

  std::vector<std::string> reports;
};

class Translations : public testing::Test {
protected:
  void SetUp() override {
    // Set before Services exists, so that reports go to the collector from the start.
    Http::SetTransport(backend);
    Config::sendNewTextsToBackend = true;
    stage.Show([](Object& scene) { scene.AddChild("Services").Add<Services>(); });
  }

  static void Install() {
    I18NDictionary::InitServer(
        Json::Parse(R"({"menu":{"play":"Jugar","lines":"añ😀\n\ncd","hole":null}})"));
  }

  // A started label on an object named `name`, whose text in the scene is "Scene".
  I18N& AddLabel(const std::string& name, std::optional<std::string> key) {
    Object& object = stage.Widget("Services").AddChild(name);
    label = object.Add<Label>("Scene");
    I18N& translated = object.Add<I18N>("menu", std::move(key));
    // Lets the component start, which is when it looks up its text.
    stage.Frames();
    return translated;
  }

  Stage stage;
  std::shared_ptr<ReportCollector> backend = std::make_shared<ReportCollector>();
  Handle<Label> label;
};

TEST_F(Translations, AMissingKeyIsReportedOnlyOnceTextsHaveArrivedAndTheServerAsks) {
  // No texts have arrived yet, so the fallback is returned and nothing is reported.
  EXPECT_EQ(I18NDictionary::Get("menu", "play", "Play"), "Play");
  Install();
  EXPECT_EQ(I18NDictionary::Get("menu", "play", "Play"), "Jugar");
  EXPECT_THAT(backend->reports, IsEmpty());

  // The new texts have no menu section, so the key that was found a moment ago is now missing and
  // gets reported.
  I18NDictionary::InitServer(Json::Parse(R"({"shop":{"play":"Comprar"}})"));
  EXPECT_EQ(I18NDictionary::Get("menu", "play", "Play"), "Play");
  Config::sendNewTextsToBackend = false;
  // With the switch off the missing key is still logged but not sent.
  I18NDictionary::Get("menu", "quit", "Quit");

  EXPECT_THAT(backend->reports, ElementsAre("menu/play/Play"));
  EXPECT_TRUE(stage.HasLogged("The key [quit] does not exist in section [menu]"));
}

TEST_F(Translations, ArabicIsReversedLineByLineButFallbacksAreNot) {
  Install();
  Config::language = "ar";

  // Characters are reversed whole, so ñ and the emoji survive. The lines keep their order, and the
  // empty one between them disappears.
  EXPECT_EQ(I18NDictionary::Get("menu", "lines", ""), "😀ña\ndc");
  // A null entry counts as found and is returned as the word null, not reversed.
  EXPECT_EQ(I18NDictionary::Get("menu", "hole", ""), "null");
  EXPECT_EQ(I18NDictionary::Get("menu", "quit", "Quit"), "Quit");

  BoxData box;
  box.name = "Caja";
  Translater::TranslateBox(box);
  // The name of a box is reversed as well, although it comes from the box and not from the
  // dictionary.
  EXPECT_EQ(box.name, "ajaC");
}

TEST_F(Translations, ALabelIsLookedUpByItsKeyOrElseByItsName) {
  Install();
  struct Case {
    std::string name;
    std::optional<std::string> key;
    std::string shown;
  };
  // A null entry or a missing key leaves the text of the scene on the label.
  for (const Case& c : {Case{"Title", "play", "Jugar"}, Case{"play", "", "Jugar"},
                        Case{"play", "hole", "Scene"}, Case{"Title", "quit", "Scene"},
                        Case{"Title", "", "Scene"}, Case{"Title", std::nullopt, "Scene"}}) {
    AddLabel(c.name, c.key);
    EXPECT_EQ(label->text, c.shown) << c.name << " " << c.key.value_or("(none)");
  }

  // Neither the null entry nor the label without any key is reported.
  EXPECT_THAT(backend->reports, ElementsAre("menu/quit/Scene", "menu//Scene"));
}

TEST_F(Translations, APrefixAndASuffixNeverStack) {
  Install();
  I18N& translated = AddLabel("Title", "quit");

  translated.setKey("<", "quit", ">");
  // Starting again must not wrap the text a second time.
  translated.ExternalStart();
  EXPECT_EQ(label->text, "< Scene >");

  // This form sets key and suffix and keeps the prefix. The next call changes the key alone, and
  // as quit has no text, Jugar stays on the label.
  translated.setKey("play", "3");
  translated.setKey("quit");
  EXPECT_EQ(label->text, "< Jugar 3");

  label->text = "Written";
  // A text written from outside becomes the new middle part, with the same prefix and suffix
  // around it.
  translated.ExternalStart();
  EXPECT_EQ(label->text, "< Written 3");
}

}  // namespace
}  // namespace kv
