/*
 * Plays the part of a consent service by turning a scripted outcome, the region settings and a
 * saved answer into one status. requestInfoUpdate moves status_ on from Unknown, and
 * loadAndShowFormIfRequired shows a form only while it is Required. Replies go through
 * context_.post, so callbacks run from a queued step and not inside the call. An answer, scripted
 * or clicked, ends in remember, which updates the status, the remembered answer and the state file
 * together.
 */
#include "platform/sdk/ConsentService.hpp"

#include <algorithm>
#include <array>

#include <nlohmann/json.hpp>

#include "platform/engine/Log.hpp"
#include "platform/sdk/ConsentFormScreen.hpp"
#include "platform/sdk/SdkContext.hpp"

namespace sdk {

namespace {

// Indexed by ConsentStatus, so the order must follow the enum: "given" at index 3 is Given. The
// state file holds these strings too, so renaming "given" or "refused" makes answers saved earlier
// unreadable.
constexpr std::array<std::string_view, 5> kStatusNames{"unknown", "required", "not-required", "given", "refused"};

std::optional<ConsentStatus> parseStatus(std::string_view name) {
    for (std::size_t i = 0; i < kStatusNames.size(); ++i)
        if (kStatusNames[i] == name) return static_cast<ConsentStatus>(i);
    return std::nullopt;
}

} // namespace

std::string_view statusName(ConsentStatus status) { return kStatusNames[static_cast<std::size_t>(status)]; }

ConsentService::ConsentService(SdkContext& context, std::filesystem::path stateFile)
    : context_(context),
      state_("consent", std::move(stateFile)),
      outcome_(context.settings().script.consent),
      formWaitsForPlayer_(context.settings().consentFormWaitsForPlayer) {
    const auto saved = state_.load();
    if (const auto it = saved.find("answer"); it != saved.end() && it->is_string()) {
        const auto answer = parseStatus(it->get<std::string>());
        // Only the two answers a player can give are restored. A saved "required" parses as a
        // status but is still rejected, and status_ stays Unknown.
        if (answer == ConsentStatus::Given || answer == ConsentStatus::Refused) {
            remembered_ = answer;
            status_ = *answer;
        } else {
            engine::Log::error("consent: saved answer '" + it->get<std::string>() + "' is not one we write; ignored");
        }
    }
}

ConsentService::~ConsentService() { closeForm(); }

bool ConsentService::regionNeedsConsent(const ConsentRequest& request) const {
    const auto& ids = request.testDeviceHashedIds;
    const std::string& device = context_.settings().deviceHashedId;
    // The debug geography counts only on a listed test device. Such a device with NotEea needs no
    // consent even if the settings say "EEA"; an unlisted one falls through to the settings.
    const bool testDevice = !device.empty() && std::find(ids.begin(), ids.end(), device) != ids.end();
    if (testDevice && request.debugGeography != DebugGeography::Disabled)
        return request.debugGeography == DebugGeography::Eea;
    return context_.settings().consentRegion == "EEA";
}

void ConsentService::requestInfoUpdate(const ConsentRequest& request, ConsentCallback done) {
    lastRequest_ = request;
    // Copied now, so a setOutcome call before the reply does not change an update already under
    // way. A Silent outcome drops the callback and leaves status_ as it was.
    const ConsentOutcome outcome = outcome_;
    if (outcome == ConsentOutcome::Silent) {
        engine::Log::debug("consent: the service does not answer this update");
        return;
    }
    context_.post("consent information update", [this, request, outcome, done = std::move(done)] {
        if (outcome == ConsentOutcome::Error) {
            const ConsentError error{2, "consent information could not be updated: the service is unreachable"};
            engine::Log::warning("consent: update failed: " + error.message);
            notify("consent information update", done, std::optional<ConsentError>(error));
            return;
        }
        // The region wins over the remembered answer: after a saved "refused", a region without
        // the rule gives NotRequired, and canRequestAds turns true. remembered_ is untouched, so a
        // later update under the EEA rule brings Refused back.
        if (!regionNeedsConsent(request)) status_ = ConsentStatus::NotRequired;
        else status_ = remembered_.value_or(ConsentStatus::Required);
        engine::Log::info("consent: status " + std::string(statusName(status_)));
        notify("consent information update", done, std::optional<ConsentError>());
    }, context_.timing().consentUpdateSeconds);
}

void ConsentService::loadAndShowFormIfRequired(ConsentCallback done) {
    // A saved answer restored by the constructor is not Unknown, so it skips this error and gets
    // the plain reply below even before an update.
    if (status_ == ConsentStatus::Unknown) {
        context_.post("consent form", [done = std::move(done)] {
            notify("consent form", done, std::optional<ConsentError>(ConsentError{1, "update the consent information first"}));
        });
        return;
    }
    if (status_ != ConsentStatus::Required) {
        context_.post("consent form", [done = std::move(done)] { notify("consent form", done, std::optional<ConsentError>()); });
        return;
    }
    // The second caller gets its own error; the callback of the form already showing stays in
    // place.
    if (formShowing_) {
        context_.post("consent form", [done = std::move(done)] {
            notify("consent form", done, std::optional<ConsentError>(ConsentError{3, "the consent form is already on screen"}));
        });
        return;
    }
    if (formWaitsForPlayer_) return showFormToPlayer(std::move(done));
    const ConsentOutcome outcome = outcome_;
    if (outcome == ConsentOutcome::Error) {
        context_.post("consent form", [done = std::move(done)] {
            engine::Log::warning("consent: the form could not be loaded");
            notify("consent form", done, std::optional<ConsentError>(ConsentError{4, "the consent form could not be loaded"}));
        });
        return;
    }
    formShowing_ = true;
    // formShowing_ stays true here, so while the status is Required further calls get error 3
    // until reset.
    if (outcome == ConsentOutcome::Silent) return;  // the form stays up; the player never answers
    context_.post("consent form", [this, outcome, done = std::move(done)] {
        formShowing_ = false;
        // Error and Silent have returned by now, so whatever is not Given is stored as a refusal.
        remember(outcome == ConsentOutcome::Given ? ConsentStatus::Given : ConsentStatus::Refused);
        engine::Log::info("consent: the player answered: " + std::string(statusName(status_)));
        notify("consent form", done, std::optional<ConsentError>());
    }, context_.timing().consentFormSeconds);
}

void ConsentService::showFormToPlayer(ConsentCallback done) {
    formShowing_ = true;
    engine::Log::info("consent: the form is on screen and waits for the player");
    form_ = ConsentFormScreen::open(context_.engine(), [this, done = std::move(done)](bool given) {
        // The screen has already destroyed itself, so the handle is dropped. formShowing_ falls
        // only in the queued step, which keeps a call made in between from opening a second form
        // while the status is still Required.
        form_ = {};
        // The answer reaches the game on a later frame, as every answer of the service does.
        context_.post("consent form", [this, given, done] {
            formShowing_ = false;
            remember(given ? ConsentStatus::Given : ConsentStatus::Refused);
            engine::Log::info("consent: the player answered: " + std::string(statusName(status_)));
            notify("consent form", done, std::optional<ConsentError>());
        });
    });
}

// Closing discards the screen's callback, so no answer follows. formShowing_ is not touched here;
// reset clears it itself.
void ConsentService::closeForm() {
    if (form_) form_->close();
    form_ = {};
}

void ConsentService::remember(ConsentStatus status) {
    status_ = status;
    remembered_ = status;
    state_.save(nlohmann::json{{"answer", std::string(statusName(status))}});
}

// Saves an empty object, so the next start finds no "answer". With the status back at Unknown, an
// update has to come before the form can show again.
void ConsentService::reset() {
    closeForm();
    formShowing_ = false;
    status_ = ConsentStatus::Unknown;
    remembered_.reset();
    state_.save(nlohmann::json::object());
}

} // namespace sdk
