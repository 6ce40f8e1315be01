/*
 * Decides which ad is requested and shown, while the adapter in adMob talks to the ads SDK. The
 * constructor fills the members from settings, then initialize() picks one store's values and
 * requests what the configured sequences name. ShowSequence() later takes a sequence's current
 * network, advances the rotation and tries the fall-backs when the network reports failure.
 * Interstitial events come back through the listeners added in onEnable() and leave their latest
 * state in DoneWithAds. Native ads take another way: the adapter raises a flag, and onFrame()
 * copies the assets out for the panels.
 */
#include "ads/mediation/TavrenSdk.h"

#include <cctype>
#include <ctime>
#include <optional>
#include <utility>
#include <vector>

#include "ads/mediation/Singleton.h"
#include "ads/promo/CrossPromo.h"
#include "platform/services/simulated_sdks/Ads.h"
#include "platform/services/simulated_sdks/NativeAppInstallAd.h"
#include "platform/services/simulated_sdks/NativeContentAd.h"
#include "platform/services/simulated_sdks/RewardedVideoAd.h"
#include "platform/core/engine/Decimal.h"
#include "platform/core/engine/Engine.h"
#include "platform/core/engine/EnumNames.h"
#include "platform/services/device/Device.h"
#include "platform/core/scene/FieldCodec.h"
#include "platform/core/settings/Settings.h"

namespace ads {

namespace {

constexpr double InterstitialReloadSeconds = 5;
constexpr double NativeRequestDelaySeconds = 2;

// The text fields of the scene data; those with a setting take it as their default. The
// studio's own units go in the settings at release; development builds load the sample units.
struct TextField {
    const char* name;
    std::string TavrenSdk::*member;
    // Null when the field comes from scene data alone; settingDefault is then null too and is not
    // read.
    const char* setting;
    const char* settingDefault;
};

// One row serves three places: declareStoreSettings() declares its key, the constructor copies the
// setting into the member, and describe() exposes the member as a scene field. A new text field
// needs only its row here and its member in the class.
const TextField textFields[] = {
    {"gpMoreFunURL", &TavrenSdk::gpMoreFunURL, "ads.googlePlay.moreGamesUrl",
     "https://play.google.com/store/apps/developer?id=Tavren+Studio"},
    {"gpAdmobBannerID", &TavrenSdk::gpAdmobBannerID, "ads.googlePlay.bannerId", "ca-app-pub-0000000000000000/1000000001"},
    {"gpAdmobInterstitialID", &TavrenSdk::gpAdmobInterstitialID, "ads.googlePlay.interstitialId",
     "ca-app-pub-0000000000000000/1000000002"},
    {"gpAdmobHouseInterstitialID", &TavrenSdk::gpAdmobHouseInterstitialID, "ads.googlePlay.houseInterstitialId",
     "ca-app-pub-0000000000000000/1000000003"},
    {"gpAdmobRewardedID", &TavrenSdk::gpAdmobRewardedID, "ads.googlePlay.rewardedId",
     "ca-app-pub-0000000000000000/1000000004"},
    {"gpOrviaAdsID", &TavrenSdk::gpOrviaAdsID, "ads.googlePlay.orviaGameId", "1000000"},
    {"gpNativeAdvancedID", &TavrenSdk::gpNativeAdvancedID, "ads.googlePlay.nativeAdvancedId",
     "ca-app-pub-0000000000000000/1000000005"},
    {"amAdmobBannerID", &TavrenSdk::amAdmobBannerID, "ads.amazon.bannerId", "ca-app-pub-0000000000000000/2000000001"},
    {"amAdmobInterstitialID", &TavrenSdk::amAdmobInterstitialID, "ads.amazon.interstitialId",
     "ca-app-pub-0000000000000000/2000000002"},
    {"amAdmobHouseInterstitialID", &TavrenSdk::amAdmobHouseInterstitialID, "ads.amazon.houseInterstitialId",
     "ca-app-pub-0000000000000000/2000000003"},
    {"amAdmobRewardedID", &TavrenSdk::amAdmobRewardedID, "ads.amazon.rewardedId",
     "ca-app-pub-0000000000000000/2000000004"},
    {"aSMoreFunURL", &TavrenSdk::aSMoreFunURL, nullptr, nullptr},
    {"aSRateUsURL", &TavrenSdk::aSRateUsURL, nullptr, nullptr},
    {"aSAdmobBannerID", &TavrenSdk::aSAdmobBannerID, nullptr, nullptr},
    {"aSAdmobInterstitialID", &TavrenSdk::aSAdmobInterstitialID, nullptr, nullptr},
    {"aSAdmobHouseInterstitialID", &TavrenSdk::aSAdmobHouseInterstitialID, nullptr, nullptr},
    {"aSAdmobRewardedID", &TavrenSdk::aSAdmobRewardedID, nullptr, nullptr},
    {"aSOrviaAdsID", &TavrenSdk::aSOrviaAdsID, nullptr, nullptr},
    {"aSNativeAdvancedID", &TavrenSdk::aSNativeAdvancedID, nullptr, nullptr},
};

// Text that names no known store counts as Google.
AndroidStore storeSetting(const platform::Settings& settings) {
    return platform::parseEnum<AndroidStore>(settings.getString("ads.androidStore")).value_or(AndroidStore::Google);
}

// A store host setting followed by the app page's path and query key.
std::string storePage(const platform::Settings& settings, const char* hostKey, const char* pathAndKey) {
    // The path brings its own leading slash, so those at the end of the host are dropped: "host//"
    // and "/page" give "host/page". An empty host leaves just the path.
    std::string host = settings.getString(hostKey);
    while (!host.empty() && host.back() == '/') host.pop_back();
    return host + pathAndKey;
}

// A value cast from outside the five sizes requests no banner.
std::optional<platform::AdSize> standardSize(BannerSize size) {
    for (const auto& [known, name] : enumEntries(size))
        if (known == size) return size;
    return std::nullopt;
}

// The log line names the gender capitalised, as the game always wrote it: "Male".
std::string genderTitle(platform::Gender gender) {
    std::string title(platform::enumName(gender));
    // toupper is undefined for a negative char, hence the step through unsigned char. front()
    // needs a name that is not empty.
    title.front() = static_cast<char>(std::toupper(static_cast<unsigned char>(title.front())));
    return title;
}

// The first two lines end in spaces because handOver() appends a time to them; the third is logged
// as it stands.
const TavrenSdk::HandOverLines AppInstallLines{"Geting Data From The AppInstallAd Started:   ",
                                               "Geting Data From The Ad Ended:   ",
                                               "All Data Fetched and Loaded, Ready To Transfer. AppInstall Ad"};
const TavrenSdk::HandOverLines ContentAdLines{"Geting Data From The ContentAd Started:   ",
                                              "Geting Data From The ContentAd Ended:   ",
                                              "All Data Fetched and Loaded, Ready To Transfer. ContentAd"};

// Designated initializers must follow the order in which the struct declares its members, so
// reordering AppInstallThings means reordering this list.
AppInstallThings unpacked(const platform::NativeAppInstallAssets& ad) {
    return {.AdchoicesIcon = ad.adChoicesLogo,
            .AppInstallIcon = ad.icon,
            .AllTextures = ad.images,
            .AppInstallHeadLineText = ad.headline,
            .AppInstallBodyText = ad.body,
            .AppInstallPrice = ad.price,
            .AppInstallCallToAction = ad.callToAction,
            .AppInstallStore = ad.store};
}

// Shares its name with the function above so that handOver() can call either one; the asset type
// picks the overload.
ContentAdThings unpacked(const platform::NativeContentAssets& ad) {
    return {.AdChoicesLogo = ad.adChoicesLogo,
            .AdvertiserText = ad.advertiser,
            .BodyText = ad.body,
            .CallToActionText = ad.callToAction,
            .HeadlineText = ad.headline,
            .ImageTextures = ad.images,
            .LogoTexture = ad.logo};
}

// tm_year counts from 1900, so 124 stands for 2024. The year is that of the device's time zone,
// which around New Year can differ from UTC.
int currentLocalYear() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_year + 1900;
}

}  // namespace

// The constructor repeats the three keys spelled out here as literals, so renaming one means
// changing both places. The keys from textFields are shared through the table.
void declareStoreSettings(platform::Settings& settings) {
    std::vector<platform::SettingDefinition> keys = {
        {"ads.androidStore", "Google", {"Google", "Amazon"}},
        {"ads.googlePlay.host", "https://play.google.com", {}},
        {"ads.amazon.host", "https://www.amazon.com", {}},
    };
    for (const TextField& field : textFields)
        if (field.setting) keys.push_back({field.setting, std::string(field.settingDefault), {}});
    settings.declare(std::move(keys));
}

platform::Handle<TavrenSdk> TavrenSdk::_instance;

// Needs a running engine, since settings and device are read from it. localYear is given the
// function and not its result, so SetGenderAge() asks for the year at each call.
TavrenSdk::TavrenSdk() : adMob(std::make_shared<AdMob>()), localYear(currentLocalYear) {
    platform::Engine& engine = platform::Engine::current();
    const platform::Settings& settings = engine.settings();
    for (const TextField& field : textFields)
        if (field.setting) this->*field.member = settings.getString(field.setting);
    androidStore = storeSetting(settings);
    // Both links stop at the query key; useStoreSettings() appends the bundle identifier to the
    // one it picks.
    gpRateUsURL = storePage(settings, "ads.googlePlay.host", "/store/apps/details?id=");
    amRateUsURL = storePage(settings, "ads.amazon.host", "/gp/mas/dl/android?p=");
    // Taken here rather than at creation, so an instance adopted by Instance() before its own
    // creation call still builds its store links with it.
    bundleIdentifier = engine.device().packageIdentifier();
}

// Calls initialize() on every access, which returns at once when set-up is complete. An instance
// found here before its onCreate() is therefore ready for use too. Null when the loaded scenes
// hold none.
TavrenSdk* TavrenSdk::Instance() {
    TavrenSdk* instance = adoptInstance(_instance);
    if (instance) instance->initialize();
    return instance;
}

// When Instance() has already adopted this object, registerOrRemove() finds it registered under
// its own address and does nothing, so set-up is not repeated. A second object removes itself and
// never reaches initialize().
void TavrenSdk::onCreate() {
    registerOrRemove(_instance, *this, [this] { initialize(); });
}

// Set last, so a run stopped by a missing promotion template is tried again by Instance().
void TavrenSdk::initialize() {
    if (initialized) return;
    // Comes before every banner and network request below, because those read the ad unit members
    // filled in here.
    useStoreSettings();
    // The promotion panel becomes a child of this object, so it is kept across scene loads along
    // with it. glm's quaternion constructor takes w first, which makes this the identity rotation.
    platform::SceneObject& promo =
        platform::instantiate(engine(), TavrenCrossPromo, glm::vec3(0), glm::quat(1, 0, 0, 0), &transform());
    crossPromo = promo.getComponentInChildren<CrossPromo>();
    if (admobBanner) initializeAdmobBanner();
    // Requests each network ahead of its first showing, fall-backs included. The same network may
    // turn up in several sequences; the guards in the initialize methods reduce that to one
    // request.
    for (const AdSequence& sequence : adSequences) {
        for (const AdNetwork network : sequence.adSequence) initAdNetwork(network);
        initAdNetwork(sequence.failOver);
        initAdNetwork(sequence.failOver2);
    }
    initialized = true;
}

// Copies one store's values into the members the rest of the class reads. Only the Google branch
// requests native ads and sets orviaAdsID; the Amazon branch returns before both. Its moreFunURL
// is built from rateUsURL, so that one has to be assigned first.
void TavrenSdk::useStoreSettings() {
    if (androidStore == AndroidStore::Amazon) {
        rateUsURL = amRateUsURL + bundleIdentifier;
        moreFunURL = rateUsURL + "&showAll=1";
        useAdUnits(amAdmobBannerID, amAdmobInterstitialID, amAdmobHouseInterstitialID, amAdmobRewardedID);
        return;
    }
    RequestNativeAdvanced();
    moreFunURL = gpMoreFunURL;
    rateUsURL = gpRateUsURL + bundleIdentifier;
    useAdUnits(gpAdmobBannerID, gpAdmobInterstitialID, gpAdmobHouseInterstitialID, gpAdmobRewardedID);
    orviaAdsID = gpOrviaAdsID;
}

void TavrenSdk::useAdUnits(const std::string& banner, const std::string& interstitial, const std::string& house,
                           const std::string& rewarded) {
    admobBannerID = banner;
    admobInterstitialID = interstitial;
    admobHouseInterstitialID = house;
    admobRewardedID = rewarded;
}

// A size outside the five requests no banner, and counts as requested all the same.
void TavrenSdk::initializeAdmobBanner() {
    if (initAdmobBanner) return;
    if (const auto size = standardSize(admobBannerSize)) adMob->RequestBanner(admobBannerID, *size, admobBannerPosition);
    // Raised after the request, so a request that throws can be tried again.
    initAdmobBanner = true;
}

// EMPTY has nothing to load, and the in-house interstitial is served by the promotion panel that
// initialize() has already created, so neither makes a request.
void TavrenSdk::initAdNetwork(AdNetwork network) {
    switch (network) {
        case AdNetwork::ADMOBINTERSTITIAL: return initializeAdmobInterstitial();
        case AdNetwork::ADMOBHOUSEINTERSTITIAL: return initializeAdmobHouseInterstitial();
        case AdNetwork::ADMOBREWARDEDVIDEO: return initializeAdmobRewardedVideo();
        case AdNetwork::OrviaVideo:
        case AdNetwork::OrviaRewardedVideo: return initializeOrviaAds();
        case AdNetwork::EMPTY:
        case AdNetwork::TAVRENINTERSTITIAL: break;
    }
}

void TavrenSdk::initializeAdmobInterstitial() {
    // exchange raises the flag and tells whether it was up before, so the first load happens once
    // however many sequences name this network. Later loads go straight to adMob and do not pass
    // this guard. The house and rewarded versions work the same way.
    if (std::exchange(initAdmobInterstitial, true)) return;
    adMob->RequestInterstitial(admobInterstitialID);
}

void TavrenSdk::initializeAdmobHouseInterstitial() {
    if (std::exchange(initAdmobHouseInterstitial, true)) return;
    adMob->RequestHouseInterstitial(admobHouseInterstitialID);
}

void TavrenSdk::initializeAdmobRewardedVideo() {
    if (std::exchange(initAdmobRewarded, true)) return;
    adMob->RequestRewardBasedVideo(admobRewardedID);
}

void TavrenSdk::initializeOrviaAds() {
    // Has no flag of its own: the service is asked whether it is initialized, so the plain and the
    // rewarded video entries share one start. Where the service is not supported, nothing happens.
    if (orvia().isSupported() && !orvia().isInitialized()) orvia().initialize(orviaAdsID);
}

// The network is taken before the skip test, and the rotation moves on whether or not it
// could show.
void TavrenSdk::ShowSequence(int sequenceId) {
    // The size becomes an int before 1 is subtracted. With no sequences the limit is then -1 and
    // id 0 is refused, whereas an unsigned 0 - 1 would wrap to a huge limit and let it through.
    if (sequenceId < 0 || sequenceId > static_cast<int>(adSequences.size()) - 1) return;
    AdSequence& sequence = adSequences[static_cast<std::size_t>(sequenceId)];
    if (sequence.adSequence.empty())
        return log().error("ad sequence " + std::to_string(sequenceId) + " names no network: nothing to show");
    // at(): Count is public and may have been set out of range.
    const AdNetwork network = sequence.adSequence.at(static_cast<std::size_t>(sequence.Count()));
    // IsFirst() consumes its flag, so it is asked only when skipFirst is set. The skipped request
    // returns before the rotation moves: the first request shows nothing, and the second shows
    // entry 0.
    if (sequence.skipFirst && sequence.IsFirst()) return;
    // Wraps at the end: with three entries the position runs 0, 1, 2, 0. The number logged next is
    // therefore the position of the following request, while the name belongs to the network being
    // shown now.
    sequence.Count((sequence.Count() + 1) % static_cast<int>(sequence.adSequence.size()));
    log().info(std::to_string(sequence.Count()));
    log().info(platform::enumName(network));
    if (!showAdNetwork(network)) ShowFailover(network, sequence.failOver, sequence.failOver2);
}

// The result decides whether ShowSequence() turns to the fall-backs. EMPTY reports true, so an
// empty entry in a rotation is a deliberate pause and does not set them off.
bool TavrenSdk::showAdNetwork(AdNetwork network) {
    switch (network) {
        case AdNetwork::ADMOBINTERSTITIAL: return ShowAdmobInterstitial();
        case AdNetwork::ADMOBHOUSEINTERSTITIAL: return ShowAdmobHouseInterstitial();
        case AdNetwork::TAVRENINTERSTITIAL: return showTavrenInterstitial();
        case AdNetwork::ADMOBREWARDEDVIDEO: return ShowAdmobRewardedVideo();
        case AdNetwork::OrviaVideo: return ShowOrviaAd();
        case AdNetwork::OrviaRewardedVideo: return ShowOrviaRewardedAd();
        case AdNetwork::EMPTY: break;
    }
    return true;
}

// Tries at most two more networks. If failOver is the network that has just failed, it stops there
// without trying failOver2. If failOver is EMPTY, showAdNetwork() reports true and failOver2 is
// not tried either. For example, with OrviaVideo as failOver and TAVRENINTERSTITIAL as failOver2,
// the second is shown only when the first was not ready. The result of failOver2 is not looked at.
void TavrenSdk::ShowFailover(AdNetwork current, AdNetwork failOver, AdNetwork failOver2) {
    log().info("Failed: " + std::string(platform::enumName(current)));
    if (current == failOver) return;
    const bool result = showAdNetwork(failOver);
    log().info(std::string("fail over result ") + (result ? "True" : "False"));
    if (!result && failOver != failOver2) showAdNetwork(failOver2);
}

// The reload comes 5 s after every attempt, even while the first load may still be running.
bool TavrenSdk::ShowAdmobInterstitial() {
    const bool shown = adMob->ShowInterstitial();
    // The text is the name under which describe() registers the method, so the two must be renamed
    // together. The same holds for the other invoke() calls here.
    invoke("DelayedAdmobInterstitialReload", InterstitialReloadSeconds);
    return shown;
}

bool TavrenSdk::ShowAdmobHouseInterstitial() {
    const bool shown = adMob->ShowHouseInterstitial();
    invoke("DelayedAdmobHouseInterstitialReload", InterstitialReloadSeconds);
    return shown;
}

// Goes straight to the adapter: initializeAdmobInterstitial() would return at its flag, which is
// up after the first load.
void TavrenSdk::DelayedAdmobInterstitialReload() { adMob->RequestInterstitial(admobInterstitialID); }

void TavrenSdk::DelayedAdmobHouseInterstitialReload() { adMob->RequestHouseInterstitial(admobHouseInterstitialID); }

// The next video is requested at once, whether or not one was shown.
bool TavrenSdk::ShowAdmobRewardedVideo() {
    bool shown = false;
    // The pointer stays null until a rewarded video has been requested, so it is tested before
    // isLoaded().
    if (adMob->rewardBasedVideo && adMob->rewardBasedVideo->isLoaded()) {
        adMob->rewardBasedVideo->show();
        shown = true;
    }
    adMob->RequestRewardBasedVideo(admobRewardedID);
    return shown;
}

// Counts as shown whatever the promotion panel had ready.
bool TavrenSdk::showTavrenInterstitial() {
    // Relies on the panel that initialize() looked up, so it must not run before set-up is
    // complete.
    crossPromo->showTavrenAds();
    return true;
}

// Passes empty options, so no result is reported back for this placement.
bool TavrenSdk::ShowOrviaAd() { return showOrvia("video", {}); }

bool TavrenSdk::ShowOrviaRewardedAd() {
    // The result arrives through a callback that may outlive this object, so it holds a handle and
    // checks it instead of keeping a bare pointer.
    return showOrvia("rewardedVideo", {[self = platform::Handle<TavrenSdk>(this)](platform::ShowResult result) {
                         if (self) self->HandleShowResult(result);
                     }});
}

bool TavrenSdk::showOrvia(const char* placement, platform::ShowOptions options) {
    bool shown = false;
    // A placement that is not ready is neither queued nor waited for: the false result sends
    // ShowSequence() to its fall-backs.
    if (orvia().isReady(placement)) {
        orvia().show(placement, std::move(options));
        shown = true;
    }
    log().info("Orvia ID: " + orviaAdsID);
    return shown;
}

bool TavrenSdk::isOrviaRewardedAvailable() { return orvia().isReady("rewardedVideo"); }

// No reward is granted: nothing in the game gives one.
void TavrenSdk::HandleShowResult(platform::ShowResult result) {
    switch (result) {
        case platform::ShowResult::Failed: return log().error("The ad failed to be shown.");
        case platform::ShowResult::Skipped: return log().info("The ad was skipped before reaching the end.");
        case platform::ShowResult::Finished: break;
    }
    log().info("The ad was successfully shown.");
}

void TavrenSdk::ShowBanner() {
    if (!adMob || !adMob->bannerView) return;
    initializeAdmobBanner();
    adMob->ShowAdmobBanner();
}

void TavrenSdk::HideBanner() {
    // Does not request a banner when there is none, unlike a call to initializeAdmobBanner().
    if (adMob && adMob->bannerView) adMob->HideAdmobBanner();
}

// Never removed: enabling again adds another set, and every set runs.
void TavrenSdk::onEnable() {
    listen(adMob->InterstitialShown, InterstitalState::Shown, "Interstial is showing sdk");
    listen(adMob->InterstitialFailed, InterstitalState::NotLoaded, "Interstial is is Unknown Condition");
    listen(adMob->InterstitialLoaded, InterstitalState::Loaded, "Sdk Interstitial Loaded");
    listen(adMob->InterstitialClosed, InterstitalState::Closed, "Interstial is closed sdk");
}

// Each event overwrites DoneWithAds, so it holds only the latest state, whether it came from the
// plain or the house interstitial. The listener stores `line` as a bare pointer, so pass text that
// lives as long as the event, such as a string literal.
void TavrenSdk::listen(platform::AdEvent<>& event, InterstitalState state, const char* line) {
    event.add([self = platform::Handle<TavrenSdk>(this), state, line] {
        if (!self) return;
        self->DoneWithAds = state;
        self->log().info(line);
    });
}

void TavrenSdk::SetGenderAge(platform::Gender gender, int age) {
    // Works from the year alone: age 28 in 2024 gives 1996, whether or not the birthday has
    // passed.
    const int birthYear = localYear() - age;
    analytics().setUserGender(gender);
    analytics().setUserBirthYear(birthYear);
    log().info("Gender set : " + genderTitle(gender) + " Birth year: " + std::to_string(birthYear));
}

void TavrenSdk::LogScreen(const std::string& title) { analytics().logEvent(title); }

void TavrenSdk::RequestNativeAdvanced() { adMob->RequestNativeAdvanced(gpNativeAdvancedID); }

// Delays the request by two seconds and then runs the same method that useStoreSettings() calls
// directly.
void TavrenSdk::RequestNativeAdvancedDelayed() { invoke("RequestNativeAdvanced", NativeRequestDelaySeconds); }

// The adapter only stores an arrived ad; its assets are read here, on the main thread.
void TavrenSdk::onFrame() {
    // Both kinds may be handed over in the same frame. The flags fall at different moments: this
    // one before the hand-over, the content one after it. Should a hand-over throw, the install ad
    // is not tried again, while the content ad is tried on the next frame.
    if (adMob->appInstallAdLoaded) {
        adMob->appInstallAdLoaded = false;
        GetAppInstallData();
    }
    if (adMob->contentAdLoaded) {
        GetContentAdData();
        adMob->contentAdLoaded = false;
    }
}

void TavrenSdk::GetAppInstallData() {
    handOver(adMob->appInstallAd, nativeappinstalltemp, appInstallAdStorage, NativeAppInstallAdReady, AppInstallLines);
}

void TavrenSdk::GetContentAdData() {
    handOver(adMob->contentAd, nativecontentadtemp, contentAdStorage, NativeContentAdReady, ContentAdLines);
}

// Keeps the ad for the panel, copies its assets into `storage` and raises `ready`.
template <class Ad, class Record>
void TavrenSdk::handOver(const std::shared_ptr<Ad>& arrived, std::shared_ptr<Ad>& kept, Record& storage, bool& ready,
                         const HandOverLines& lines) {
    developmentLog(lines.started + sinceStartup());
    // Shares ownership, so the ad on display stays alive when the adapter replaces its own pointer
    // with a newer one. It is let go at the next hand-over of the same kind.
    kept = arrived;
    storage = unpacked(kept->assets());
    developmentLog(lines.ended + sinceStartup());
    developmentLog(lines.done);
    // Raised last, so a panel that sees it finds the storage filled. If reading the assets throws,
    // it keeps its earlier value.
    ready = true;
}

// Real time in the default decimal form of a 32-bit float.
std::string TavrenSdk::sinceStartup() const {
    // A float keeps about seven significant digits, so 12345.6789 seconds is written as about
    // 12345.679.
    return platform::decimal(static_cast<float>(clock().realtimeSinceStartup()));
}

void TavrenSdk::developmentLog(const std::string& line) {
    // The caller has already built the line by now, so other builds save the output but not the
    // formatting.
    if (device().isDevelopmentBuild()) log().info(line);
}

platform::OrviaAds& TavrenSdk::orvia() { return system<platform::Ads>().orvia(); }

platform::Analytics& TavrenSdk::analytics() { return system<platform::Ads>().analytics(); }

void TavrenSdk::describe(platform::TypeBuilder<TavrenSdk>& type) {
    // _instance is static and so outlives any single object; this callback empties it, letting the
    // next instance register as the first.
    type.classState([] { _instance.reset(); })
        .field("adSequences", &TavrenSdk::adSequences)
        .field("admobBanner", &TavrenSdk::admobBanner)
        .field("admobBannerSize", &TavrenSdk::admobBannerSize)
        .field("admobBannerPosition", &TavrenSdk::admobBannerPosition)
        .field("TavrenCrossPromo", &TavrenSdk::TavrenCrossPromo);
    // Exposes every row of the table, including those without a setting, whose values can come
    // only from scene data.
    for (const TextField& field : textFields) type.field(field.name, field.member);
    // The names registered from here on include the three that invoke() uses for delayed calls, so
    // an entry may be needed even when no button refers to it.
    type.method("ShowSequence", &TavrenSdk::ShowSequence)
        .method("ShowBanner", &TavrenSdk::ShowBanner)
        .method("HideBanner", &TavrenSdk::HideBanner)
        .method("LogScreen", &TavrenSdk::LogScreen)
        .method("RequestNativeAdvanced", &TavrenSdk::RequestNativeAdvanced)
        .method("RequestNativeAdvancedDelayed", &TavrenSdk::RequestNativeAdvancedDelayed)
        .method("DelayedAdmobInterstitialReload", &TavrenSdk::DelayedAdmobInterstitialReload)
        .method("DelayedAdmobHouseInterstitialReload", &TavrenSdk::DelayedAdmobHouseInterstitialReload);
}

}  // namespace ads
