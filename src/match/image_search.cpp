/*
 * Builds the search request for a random picture and picks one preview address out of the reply.
 * The two halves share the page size, which limits both what is asked for and what is picked from.
 */
#include "match/image_search.h"

#include <algorithm>
#include <array>

#include <fmt/core.h>

#include "platform/base/random.h"
#include "platform/data/json.h"

namespace kv {
namespace {

constexpr int kHitsPerPage = 100;

constexpr std::array kWords{
    "cats",      "dogs",   "games",  "videogames", "art",   "profile", "face",  "fanart",
    "excursion", "music",  "nature", "film",       "movie", "name",    "house", "football",
    "soccer",    "hockey", "geek",   "sport",      "apple", "",        "cloud", "fruit",
    "sound",     "happy",  "party",  "fire",       "heavy", "guitar",  "drums", "anime"};

}  // namespace

std::string ImageSearch::RandomQueryUrl() {
  const char* first = Random::Pick(kWords);
  const char* second = Random::Pick(kWords);
  return fmt::format(
      "{}/api/?key={}&q={}+{}&image_type=all&safesearch=true&per_page={}&pretty=true", address, key,
      first, second, kHitsPerPage);
}

std::string ImageSearch::PickPreviewUrl(const Json& reply) {
  const Json hits = reply["hits"];
  if (hits.Size() == 0) return {};
  // totalHits can exceed what the page lists, or the list can be shorter than it suggests. With a
  // total of 50 but 3 entries, end is min(49, 3) = 3, and the outer min on the next line holds the
  // index to 2, the last entry.
  const int end = std::min(std::min(reply["totalHits"].Int(), kHitsPerPage) - 1, hits.Size());
  return hits[std::min(Random::Range(1, end), hits.Size() - 1)]["previewURL"].Text();
}

}  // namespace kv
