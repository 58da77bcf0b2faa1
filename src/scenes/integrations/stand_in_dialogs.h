// The templates of what the stand-ins show: the placeholder video, the sign-in and the toast.
#pragma once

namespace kv {

class Object;

void BuildVideoAd(Object& root);
void BuildSignIn(Object& root);
void BuildNotificationToast(Object& root);

}  // namespace kv
