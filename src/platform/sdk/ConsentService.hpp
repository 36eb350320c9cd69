#pragma once
// The consent service: it updates what it knows of the player's consent, shows the consent form
// when the law of the player's region asks for one, and remembers the answer on the device.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Handle.hpp"
#include "platform/sdk/Outcomes.hpp"
#include "platform/sdk/SdkStateFile.hpp"

namespace sdk {

class ConsentFormScreen;
class SdkContext;

enum class ConsentStatus { Unknown, Required, NotRequired, Given, Refused };
std::string_view statusName(ConsentStatus status);

// Test devices may pretend to be in another region.
enum class DebugGeography { Disabled, Eea, NotEea };

struct ConsentRequest {
    bool tagUnderAgeOfConsent = false;
    DebugGeography debugGeography = DebugGeography::Disabled;
    std::vector<std::string> testDeviceHashedIds;
};

struct ConsentError {
    int code = 0;
    std::string message;
};

using ConsentCallback = std::function<void(const std::optional<ConsentError>&)>;

class ConsentService {
public:
    // stateFile empty: the answer is remembered for this run only.
    ConsentService(SdkContext& context, std::filesystem::path stateFile);
    // A form still on screen goes with the service.
    ~ConsentService();
    ConsentService(const ConsentService&) = delete;
    ConsentService& operator=(const ConsentService&) = delete;

    void setOutcome(ConsentOutcome outcome) { outcome_ = outcome; }
    ConsentOutcome outcome() const { return outcome_; }

    // Answers at once from what is known; true with a remembered "given" before any update.
    bool canRequestAds() const { return status_ == ConsentStatus::Given || status_ == ConsentStatus::NotRequired; }
    ConsentStatus status() const { return status_; }
    bool isFormShowing() const { return formShowing_; }
    const std::optional<ConsentRequest>& lastRequest() const { return lastRequest_; }

    // In a window the form is a screen that waits for the player's click: the scripted outcome
    // then answers only the update, never the form. Headless it is off unless the settings turn
    // it on ("sdk.consent.formWaitsForPlayer"), so scripts can click the form as a player would.
    void setFormWaitsForPlayer(bool waits) { formWaitsForPlayer_ = waits; }
    bool formWaitsForPlayer() const { return formWaitsForPlayer_; }

    void requestInfoUpdate(const ConsentRequest& request, ConsentCallback done);
    // Shows the form when the status is Required, else answers at once (on a later frame).
    void loadAndShowFormIfRequired(ConsentCallback done);
    // Forgets the remembered answer, here and on the device.
    void reset();

private:
    bool regionNeedsConsent(const ConsentRequest& request) const;
    void remember(ConsentStatus status);
    void showFormToPlayer(ConsentCallback done);
    void closeForm();

    SdkContext& context_;
    SdkStateFile state_;
    ConsentOutcome outcome_;
    ConsentStatus status_ = ConsentStatus::Unknown;
    std::optional<ConsentStatus> remembered_;  // the player's answer from this or an earlier run
    std::optional<ConsentRequest> lastRequest_;
    bool formShowing_ = false;
    bool formWaitsForPlayer_ = false;
    engine::Handle<ConsentFormScreen> form_;
};

} // namespace sdk
