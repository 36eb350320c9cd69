#pragma once
// Push messages of the analytics suite: once the suite has started, the device registers and a
// registration token arrives; messages arrive whenever the service sends one. Listeners added
// after the token came still hear it, on a later frame.
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace sdk {

class SdkContext;

struct PushMessage {
    std::string from;
    std::string messageId;
    std::map<std::string, std::string> data;
    std::string title;
    std::string body;
};

class PushMessaging {
public:
    explicit PushMessaging(SdkContext& context) : context_(context) {}

    int addTokenListener(std::function<void(const std::string& token)> listener);
    void removeTokenListener(int id) { tokenListeners_.erase(id); }
    int addMessageListener(std::function<void(const PushMessage&)> listener);
    void removeMessageListener(int id) { messageListeners_.erase(id); }

    // The suite started: register this device. Only the first call registers.
    void start();
    // A message from the service (tests and tools send them); delivered on a later frame.
    void receive(PushMessage message);
    bool hasToken() const { return token_.has_value(); }

private:
    SdkContext& context_;
    bool started_ = false;
    std::optional<std::string> token_;
    std::map<int, std::function<void(const std::string&)>> tokenListeners_;
    std::map<int, std::function<void(const PushMessage&)>> messageListeners_;
    int nextId_ = 1;
};

} // namespace sdk
