/*
 * Runs one banner through loading, showing, hiding and destruction. Loading and showing are posted
 * as delayed steps, and each step checks that the banner has not been destroyed since. The wish to
 * be on screen, showWhenLoaded_, is kept apart from visible_, so show() and hide() also work while
 * a load is running. Both ways onto the screen, a finished load and a show() of a loaded banner,
 * end in display(), which sends the impression and revenue reports.
 */
#include "platform/sdk/BannerAd.hpp"

#include "platform/engine/Log.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

std::shared_ptr<BannerAd> BannerAd::create(SdkContext& context, BannerAdConfig config) {
    return std::make_shared<BannerAd>(context, std::move(config));
}

BannerAd::BannerAd(SdkContext& context, BannerAdConfig config) : context_(context), config_(std::move(config)) {
    showWhenLoaded_ = config_.displayOnLoad;
}

// Posts a step that holds the banner alive until it runs, which requires the banner to be owned by
// a shared_ptr, as create() arranges. The ticket is copied now and compared later: a step posted
// at ticket 0 does nothing once destroy() has made it 1.
void BannerAd::later(const char* step, double delay, std::function<void(BannerAd&)> run) {
    auto self = shared_from_this();
    const unsigned ticket = ticket_;
    context_.post(config_.what + " " + step, [self, ticket, run = std::move(run)] {
        if (self->ticket_ == ticket) run(*self);
    }, delay);
}

void BannerAd::load() {
    if (state_ == State::Destroyed) {
        engine::Log::warning(config_.what + ": load asked of a destroyed banner");
        return;
    }
    if (state_ == State::Loading) return;
    // Leaves state_ alone, so a loaded banner whose new load is refused here stays loaded.
    auto fail = [this](AdFailureReason reason, std::string message) {
        engine::Log::info(config_.what + ": load failed (" + std::string(reasonName(reason)) + "): " + message);
        later("load failed", 0, [failure = AdFailure{reason, std::move(message)}](BannerAd& ad) {
            notify(ad.config_.what + " load failed", ad.events_.loadFailed, failure);
        });
    };
    if (config_.unitId.empty()) return fail(AdFailureReason::InvalidRequest, "no unit id");
    if (config_.networkReady && !config_.networkReady())
        return fail(AdFailureReason::NotInitialised, "the network has not started");
    // Asked once per load, so a change of outcome during the delay counts only for the next load.
    const AdOutcome outcome = config_.outcome ? config_.outcome() : AdOutcome::Fill;
    state_ = State::Loading;
    // No step is posted, so the banner stays in Loading and ignores further loads; destroy() is
    // the only way out.
    if (outcome == AdOutcome::Silent) return;
    later("load", context_.timing().loadSeconds, [outcome](BannerAd& ad) {
        if (outcome == AdOutcome::NoFill) {
            ad.state_ = State::Idle;
            engine::Log::info(ad.config_.what + ": load failed (no fill)");
            notify(ad.config_.what + " load failed", ad.events_.loadFailed,
                   AdFailure{AdFailureReason::NoFill, "the network had no ad"});
            return;
        }
        ad.state_ = State::Loaded;
        // A ShowFailure banner loads normally and fails only in display(); the flag holds until
        // another load succeeds.
        ad.displayFails_ = outcome == AdOutcome::ShowFailure;
        notify(ad.config_.what + " loaded", ad.events_.loaded);
        // The flag stays set after a show, so reloading a visible banner runs display() again and
        // reports another impression.
        if (ad.showWhenLoaded_) ad.display();
    });
}

void BannerAd::show() {
    switch (state_) {
    case State::Destroyed: engine::Log::warning(config_.what + ": show asked of a destroyed banner"); return;
    case State::Idle:
    case State::Loading: showWhenLoaded_ = true; return;
    case State::Loaded:
        if (visible_) return;
        showWhenLoaded_ = true;
        later("show", 0, [](BannerAd& ad) {
            // Checked again because things may have changed since the post: hide() clears the
            // wish, and of two show() calls in a row the second step finds the banner already
            // visible.
            if (ad.showWhenLoaded_ && !ad.visible_) ad.display();
        });
        return;
    }
}

void BannerAd::display() {
    if (displayFails_) {
        visible_ = false;
        notify(config_.what + " display failed", events_.displayFailed,
               AdFailure{AdFailureReason::Internal, "the banner could not be presented"});
        return;
    }
    // Set before the callbacks, so their handlers see isVisible() as true.
    visible_ = true;
    notify(config_.what + " displayed", events_.displayed);
    notify(config_.what + " impression", events_.impression);
    notify(config_.what + " revenue", config_.reportImpression, *this);
    if (config_.paid) notify(config_.what + " paid", events_.paid, *config_.paid);
}

// Does not stop a running load; the banner still becomes Loaded, but stays off screen until show()
// is called.
void BannerAd::hide() {
    visible_ = false;
    showWhenLoaded_ = false;
}

void BannerAd::tap() {
    if (!visible_) return engine::Log::debug(config_.what + ": tapped while not on screen");
    later("overlay", 0, [](BannerAd& ad) { notify(ad.config_.what + " overlay opened", ad.events_.overlayOpened); });
}

void BannerAd::destroy() {
    state_ = State::Destroyed;
    visible_ = false;
    showWhenLoaded_ = false;
    // Makes every step already posted stale, so a load in progress cannot bring the banner back to
    // Loaded.
    ++ticket_;
    // Releases the handlers, which may themselves hold this banner and would otherwise keep it
    // alive.
    events_ = {};
}

} // namespace sdk
