// What the game knows about the machine it runs on, and the little it may ask of it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace kv {

class Device {
public:
  // The application, or a test, sets these before the first scene loads.
  static inline std::string id = "unidentified-device";
  static inline std::string model = "Desktop";
  static inline std::string systemLanguage = "English";  // By its English name.
  static inline std::string appVersion = "0.0.0";

  // The English name of the language that the environment asks for, or "Unknown".
  static std::string DetectSystemLanguage();

  // Shows an http or https address in the browser. Any other address is logged and refused.
  static bool OpenUrl(std::string_view url);

  // Hands addresses to `opener` in place of the browser; an empty opener undoes that.
  static void SetUrlOpener(std::function<void(std::string_view)> opener);
};

}  // namespace kv
