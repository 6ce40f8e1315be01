#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ads/mediation/AdEnums.h"
#include "ads/mediation/AdMob.h"
#include "ads/mediation/AdSequence.h"
#include "ads/mediation/AppInstallThings.h"
#include "ads/mediation/ContentAdThings.h"
#include "platform/services/simulated_sdks/AdTypes.h"
#include "platform/services/simulated_sdks/Analytics.h"
#include "platform/services/simulated_sdks/OrviaAds.h"
#include "platform/core/engine/Behaviour.h"
#include "platform/core/engine/Object.h"
#include "platform/core/scene/SceneBlueprint.h"
#include "platform/core/engine/TypeRegistry.h"

namespace platform {
class Settings;
}

namespace ads {

class CrossPromo;

// The studio's ad mediation: one instance for the whole run, through which the screens show
// ad sequences (a rotation of networks with up to two fall-backs), the banner and the store
// links, set the analytics profile and receive native ads. The first one created registers
// itself, initialises and survives scene loads; any later one removes its own object.
// The ad units, store and store hosts default to the run's settings; scene data may override
// the public ones.
class TavrenSdk : public platform::Behaviour {
public:
    TavrenSdk();

    std::vector<AdSequence> adSequences;
    bool admobBanner = false;
    BannerSize admobBannerSize = BannerSize::SmartBanner;
    platform::AdPosition admobBannerPosition = platform::AdPosition::Top;

    std::string gpMoreFunURL;
    std::string gpAdmobBannerID;
    std::string gpAdmobInterstitialID;
    std::string gpAdmobHouseInterstitialID;
    std::string gpAdmobRewardedID;
    std::string gpOrviaAdsID;
    std::string gpNativeAdvancedID;
    std::string amAdmobBannerID;
    std::string amAdmobInterstitialID;
    std::string amAdmobHouseInterstitialID;
    std::string amAdmobRewardedID;
    // The Apple store's family: kept for the scene data, never read by the Android build.
    std::string aSMoreFunURL;
    std::string aSRateUsURL;
    std::string aSAdmobBannerID;
    std::string aSAdmobInterstitialID;
    std::string aSAdmobHouseInterstitialID;
    std::string aSAdmobRewardedID;
    std::string aSOrviaAdsID;
    std::string aSNativeAdvancedID;

    // Follows the adapter's interstitial events; nothing in the game reads it.
    InterstitalState DoneWithAds = InterstitalState::Unknown;
    // Holds the CrossPromo that sequences show as TAVRENINTERSTITIAL; required.
    platform::ObjectTemplate TavrenCrossPromo;
    std::shared_ptr<AdMob> adMob;

    AppInstallThings appInstallAdStorage;
    ContentAdThings contentAdStorage;
    std::shared_ptr<platform::NativeAppInstallAd> nativeappinstalltemp;
    std::shared_ptr<platform::NativeContentAd> nativecontentadtemp;
    // Raised when a new ad is in its storage; the native-ad panel clears the one it takes.
    bool NativeAppInstallAdReady = false;
    bool NativeContentAdReady = false;

    // The calendar year in local time; tests set another clock.
    std::function<int()> localYear;

    // The registered instance, initialised; adopts the first active one when none has
    // registered yet. Null when there is none.
    static TavrenSdk* Instance();
    static platform::Handle<TavrenSdk> _instance;

    void ShowSequence(int sequenceId);
    void ShowBanner();
    void HideBanner();
    std::string MoreFunURL() const { return moreFunURL; }
    std::string RateUsURL() const { return rateUsURL; }
    void SetGenderAge(platform::Gender gender, int age);
    void LogScreen(const std::string& title);

    bool showAdNetwork(AdNetwork network);
    void initializeAdmobBanner();
    bool ShowAdmobRewardedVideo();
    bool ShowOrviaAd();
    bool ShowOrviaRewardedAd();
    bool isOrviaRewardedAvailable();

    void RequestNativeAdvanced();
    void RequestNativeAdvancedDelayed();
    void GetAppInstallData();
    void GetContentAdData();

    void onCreate() override;
    void onEnable() override;
    void onFrame() override;

    static void describe(platform::TypeBuilder<TavrenSdk>& type);

    // What a development build logs while handing a native ad over.
    struct HandOverLines {
        std::string started;
        std::string ended;
        std::string done;
    };

private:
    void initialize();
    void useStoreSettings();
    void initAdNetwork(AdNetwork network);
    void initializeAdmobInterstitial();
    void initializeAdmobHouseInterstitial();
    void initializeAdmobRewardedVideo();
    void initializeOrviaAds();
    bool ShowAdmobInterstitial();
    bool ShowAdmobHouseInterstitial();
    bool showTavrenInterstitial();
    void DelayedAdmobInterstitialReload();
    void DelayedAdmobHouseInterstitialReload();
    void HandleShowResult(platform::ShowResult result);
    void ShowFailover(AdNetwork current, AdNetwork failOver, AdNetwork failOver2);
    void useAdUnits(const std::string& banner, const std::string& interstitial, const std::string& house,
                    const std::string& rewarded);
    void listen(platform::AdEvent<>& event, InterstitalState state, const char* line);
    bool showOrvia(const char* placement, platform::ShowOptions options);
    template <class Ad, class Record>
    void handOver(const std::shared_ptr<Ad>& arrived, std::shared_ptr<Ad>& kept, Record& storage, bool& ready,
                  const HandOverLines& lines);
    void developmentLog(const std::string& line);
    std::string sinceStartup() const;
    platform::OrviaAds& orvia();
    platform::Analytics& analytics();

    bool initialized = false;
    std::string bundleIdentifier;
    AndroidStore androidStore = AndroidStore::Google;
    std::string gpRateUsURL;
    std::string amRateUsURL;
    std::string moreFunURL;
    std::string rateUsURL;
    std::string admobBannerID;
    std::string admobInterstitialID;
    std::string admobHouseInterstitialID;
    std::string admobRewardedID;
    std::string orviaAdsID;
    bool initAdmobBanner = false;
    bool initAdmobInterstitial = false;
    bool initAdmobHouseInterstitial = false;
    bool initAdmobRewarded = false;
    platform::Handle<CrossPromo> crossPromo;
};

// Declares the studio's store ("ads.androidStore"), the store hosts and the ad units that
// TavrenSdk takes as its defaults.
void declareStoreSettings(platform::Settings& settings);

}  // namespace ads
