/*
 * Checks which addresses reach the URL opener and how a locale becomes a language name.
 */
#include "platform/system/device.h"

#include <gmock/gmock.h>

namespace kv {
namespace {

TEST(Device, OpensWebAddressesOnly) {
  std::vector<std::string> opened;
  Device::SetUrlOpener([&](std::string_view url) { opened.emplace_back(url); });

  for (const char* url : {"file:///etc/passwd", "--help", "", "http://", "https://a.example/?b"}) {
    Device::OpenUrl(url);
  }

  EXPECT_THAT(opened, testing::ElementsAre("https://a.example/?b"));
  // The opener refers to the local list, so it must go before the list does.
  Device::SetUrlOpener({});
}

TEST(Device, NamesTheLanguageOfTheLocale) {
  setenv("LC_ALL", "pt_BR.UTF-8", 1);
  EXPECT_EQ(Device::DetectSystemLanguage(), "Portuguese");
  setenv("LC_ALL", "C", 1);
  EXPECT_EQ(Device::DetectSystemLanguage(), "Unknown");
}

}  // namespace
}  // namespace kv
