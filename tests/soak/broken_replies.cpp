/*
 * Damages the text of a reply so that a reader of it meets cut, empty, wrongly typed or missing
 * data. Break picks the damage, and for the mistyped kind Mistype parses the text, has a Mistyper
 * rebuild the tree and writes it out again.
 */
#include "soak/broken_replies.h"

#include "platform/data/json.h"

namespace kv {
namespace {

class Mistyper {
public:
  Json Walk(const Json& node, bool isOutermost) {
    if (node.IsObject()) {
      std::vector<Json::Member> members;
      for (const Json& member : node) {
        const bool keep = isOutermost && member.Key() == "status";
        members.emplace_back(member.Key(), keep ? member : Walk(member, false));
      }
      return Json::Object(std::move(members));
    }
    if (node.IsArray()) {
      std::vector<Json> elements;
      for (const Json& element : node) elements.push_back(Walk(element, false));
      return Json::Array(std::move(elements));
    }
    // The turn runs on through the whole tree, so neighbours break differently: [5, "a", true, 7]
    // becomes [{"was": 5}, ["a"], "not a number", 2147483647]. A kept "status" uses up no turn.
    switch (turn_++ % 4) {
      case 0:
        return Json::Object({{"was", node}});
      case 1:
        return Json::Array({node});
      case 2:
        return Json::String(node.IsString() ? "" : "not a number");
      default:
        return Json::Number(node.IsString() ? -1 : 2'147'483'647);
    }
  }

private:
  int turn_ = 0;
};

}  // namespace

std::string Mistype(const std::string& text) {
  const Json reply = Json::Parse(text);
  return reply ? Mistyper().Walk(reply, true).Dump() : "mistyped";
}

void Break(Breakage how, std::string& text, std::string& error) {
  switch (how) {
    case Breakage::CutShort:
      text.resize(text.size() / 2);
      break;
    case Breakage::Emptied:
      text.clear();
      break;
    case Breakage::Mistyped:
      text = Mistype(text);
      break;
    case Breakage::TransportError:
      text.clear();
      error = "Connection reset by peer";
      break;
  }
}

}  // namespace kv
