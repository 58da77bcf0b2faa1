// The news pop-up and its rows.
#include "home/news/news_element.h"
#include "scenes/home/home_parts.h"
#include "scenes/kit/kit.h"

namespace kv {

using namespace kit;

namespace {

// The width is given as 0 and the parts are stretched or placed from the edges, so the row suits
// whatever width the list gives it.
void BuildRow(Object& row) {
  Sized(0, 108).ApplyTo(row);
  auto& logic = row.Add<NewsElement>();
  MakeButton(row).AddClick(logic, &NewsElement::OpenLink);
  AddImage(row, "Surface", Stretch(), "Kit/Row");
  AddGlow(row, "Glow", Left(-6, 0, 124, 104), kSky.WithAlpha(0.4f));
  logic.sp = AddIcon(row, "Kind", Left(20, 0, 72, 72));
  // The insets keep the text clear of its neighbours: the icon ends at 20 + 72 = 92, before 112,
  // and the pill takes 10 + 92 = 102 on the right, within 108.
  logic.textMessage = AddText(row, "Text", Stretch(112, 12, 108, 12), kBody.Left());
  logic.isNewImage =
      AddPill(row, "New", TopRight(10, 8, 92, 28), Tone::Red, {"home", "new", "NEW"}).object;
  logic.linkMark =
      AddIcon(row, "Link", BottomRight(26, 18, 36, 36), "Icons/ArrowRight").GetObject();
}

}  // namespace

void AddNews(const HomeShell& shell) {
  auto& logic = shell.popUps.Add<NewsManager>();
  const auto popup = AddPopup(shell.popUps, "News", {800, 456}, {"home", "news_title", "News"});
  popup.close->AddClick(logic, &NewsManager::Close);
  logic.holder = Hidden(popup.object);
  logic.newsHolder =
      AddScrollList(AddWell(popup.body, "Well", Stretch(0, 6, 0, 0)), "List", Stretch(10)).content;
  logic.elementPrefab = {"NewsRow", BuildRow};
  // The order here sets each picture's index in newsImageTypes, so a new kind belongs at the end.
  for (const char* icon : {"Icons/News", "Icons/Cards", "Icons/Gear", "Icons/Gift"}) {
    logic.newsImageTypes.push_back(RequirePicture(icon));
  }
}

}  // namespace kv
