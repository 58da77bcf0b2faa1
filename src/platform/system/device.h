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

  // Stands for `id` with outside services. The id alone signs the device in to the backend, so it
  // is never given out: the label is the same for the same id, but does not lead back to it.
  static std::string ReportingId();

  // The English name of the language that the environment asks for, or "Unknown".
  static std::string DetectSystemLanguage();

  // Shows an http or https address in the browser. Any other address is logged and refused.
  static bool OpenUrl(std::string_view url);

  // Hands addresses to `opener` in place of the browser; an empty opener undoes that.
  static void SetUrlOpener(std::function<void(std::string_view)> opener);
};

}  // namespace kv
