/*
 * Connects the outside services to the game's scenes in three steps: templates for the screens
 * they open, components that live as long as the game, and the video offers on the home screen.
 * The first two need no home screen, while the last takes a shell whose panel and pop-up layer
 * already exist.
 */
#include "scenes/integrations/integrations_scenes.h"

#include "core/crash_reports/crashlytics_kvq.h"
#include "core/social/facebook_facade.h"
#include "integrations/ads/chartboost_kvq.h"
#include "integrations/ads/video_ads_kvq.h"
#include "integrations/analytics/google_analytics_kvq.h"
#include "integrations/idle_services.h"
#include "integrations/notifications/push_notifications_manager.h"
#include "integrations/social/facebook_analytics_kvq.h"
#include "platform/scene/scenes.h"
#include "scenes/core/home_shell.h"
#include "scenes/integrations/home_videos.h"
#include "scenes/integrations/stand_in_dialogs.h"
#include "stand_ins/ads/video_ad_screen.h"
#include "stand_ins/notifications/notification_toast.h"
#include "stand_ins/social/sign_in_dialog.h"

namespace kv {

// Each template is registered under the constant of the class that it belongs to, so the two names
// cannot drift apart.
void RegisterIntegrationsScenes() {
  Scenes::RegisterTemplate(VideoAdScreen::kTemplate, BuildVideoAd);
  Scenes::RegisterTemplate(SignInDialog::kTemplate, BuildSignIn);
  Scenes::RegisterTemplate(NotificationToast::kTemplate, BuildNotificationToast);
}

void AddIntegrationsSurvivors(Object& survivors) {
  survivors.Add<CrashlyticsInit>();
  survivors.Add<CrashlyticsKVQ>();
  survivors.Add<GoogleAnalyticsKVQ>();
  // The avatar is looked up right here, so pictures have to be loadable before the survivors are
  // added.
  survivors.Add<FacebookFacade>().defaultImage = RequirePicture("Kit/DefaultAvatar");
  survivors.Add<FacebookAnalyticsKVQ>();
  survivors.Add<PushNotificationsManager>();
  survivors.Add<VideoAdsKVQ>();
  survivors.Add<ChartboostKVQ>();
  survivors.Add<IronSourceKVQ>();
  survivors.Add<TapJoyKVQ>();
  survivors.Add<AchievementsKVQ>();
  survivors.Add<NativeReviewRequest>();
}

// The buttons go on the home panel, but the pop-up goes on the shared layer with the other
// pop-ups.
void AddIntegrationsToHome(const HomeShell& shell) {
  AddHomeAdButtons(shell.home.panel);
  AddRewardedVideoPopUp(shell.popUps);
}

}  // namespace kv
