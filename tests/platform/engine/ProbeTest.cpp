#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

#include "platform/engine/Engine.hpp"
#include "platform/engine/NetworkProbe.hpp"
#include "support/TestEngine.hpp"

using namespace engine;

namespace {

// A tiny HTTP server on 127.0.0.1 with an ephemeral port, for one test. It answers every request
// with a fixed reply, or accepts and never answers. It stops by itself when the test ends.
class LoopbackServer {
public:
    enum class Mode { Reply, Silent };

    LoopbackServer(Mode mode, std::string reply) : mode_(mode), reply_(std::move(reply)) {
        fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = 0;
        ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        ::listen(fd_, 8);
        socklen_t len = sizeof addr;
        ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { serve(); });
    }
    ~LoopbackServer() {
        stop_ = true;
        thread_.join();
        ::close(fd_);
    }

    std::string url(const std::string& path = "/generate_204") const {
        return "http://127.0.0.1:" + std::to_string(port_) + path;
    }
    int requests() const { return requests_; }

private:
    void serve() {
        std::vector<int> held;
        // Bounded: the test ends it; at most a few hundred polls of 20 ms otherwise.
        for (int round = 0; !stop_ && round < 1500; ++round) {
            pollfd p{fd_, POLLIN, 0};
            if (::poll(&p, 1, 20) <= 0) continue;
            const int c = ::accept(fd_, nullptr, nullptr);
            if (c < 0) continue;
            ++requests_;
            if (mode_ == Mode::Silent) {
                held.push_back(c);
                continue;
            }
            char buf[2048];
            pollfd r{c, POLLIN, 0};
            if (::poll(&r, 1, 1000) > 0) (void)::recv(c, buf, sizeof buf, 0);
            (void)::send(c, reply_.data(), reply_.size(), MSG_NOSIGNAL);
            ::close(c);
        }
        for (int c : held) ::close(c);
    }

    Mode mode_;
    std::string reply_;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::atomic<int> requests_{0};
    std::thread thread_;
};

// A port on which nothing listens: bound and closed again at once.
int closedPort() {
    const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    ::close(fd);
    return ntohs(addr.sin_port);
}

const std::string k204 = "HTTP/1.1 204 No Content\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

// Steps frames until the answer arrives, for at most a few seconds of wall-clock time.
std::optional<bool> probe(Engine& eng, std::size_t* framesWhileWaiting = nullptr) {
    std::optional<bool> answer;
    NetworkProbe::current().check([&](bool up) { answer = up; });
    EXPECT_FALSE(answer.has_value());  // never inside the call
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
    std::size_t frames = 0;
    while (!answer && std::chrono::steady_clock::now() < until) {
        eng.step();
        ++frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    if (framesWhileWaiting) *framesWhileWaiting = frames;
    return answer;
}

std::unique_ptr<Engine> engineFor(const std::string& address, double timeout = 0.5) {
    return testing_support::makeEngine(R"({"probe": {"address": ")" + address + R"(", "timeoutSeconds": )" +
                                       std::to_string(timeout) + "}}");
}

TEST(ProbeTest, AnswersReachableAgainstALocalServer) {
    LoopbackServer server(LoopbackServer::Mode::Reply, k204);
    auto eng = engineFor(server.url());
    EXPECT_EQ(NetworkProbe::current().address(), server.url());
    EXPECT_EQ(probe(*eng), std::optional<bool>(true));
    EXPECT_EQ(server.requests(), 1);
    EXPECT_EQ(NetworkProbe::current().lastAnswer(), std::optional<bool>(true));
    EXPECT_EQ(NetworkProbe::current().inFlight(), 0);
}

TEST(ProbeTest, AnswersUnreachableAgainstAClosedPortAnErrorStatusAndATimeOut) {
    {
        auto eng = engineFor("http://127.0.0.1:" + std::to_string(closedPort()) + "/");
        EXPECT_EQ(probe(*eng), std::optional<bool>(false));
    }
    {
        LoopbackServer server(LoopbackServer::Mode::Reply, "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\n\r\n");
        auto eng = engineFor(server.url());
        EXPECT_EQ(probe(*eng), std::optional<bool>(false));
    }
    {
        LoopbackServer server(LoopbackServer::Mode::Silent, "");
        auto eng = engineFor(server.url(), 0.3);
        std::size_t frames = 0;
        EXPECT_EQ(probe(*eng, &frames), std::optional<bool>(false));
        EXPECT_GT(frames, 1u);  // the frames went on while the request waited
    }
}

TEST(ProbeTest, NeverFollowsARedirect) {
    LoopbackServer elsewhere(LoopbackServer::Mode::Reply, k204);
    LoopbackServer portal(LoopbackServer::Mode::Reply,
                          "HTTP/1.1 302 Found\r\nLocation: " + elsewhere.url() + "\r\nContent-Length: 0\r\n\r\n");
    auto eng = engineFor(portal.url());
    ASSERT_TRUE(probe(*eng).has_value());
    EXPECT_EQ(portal.requests(), 1);
    EXPECT_EQ(elsewhere.requests(), 0);
}

TEST(ProbeTest, AnEngineClosingWithAProbeInFlightDropsTheAnswer) {
    LoopbackServer server(LoopbackServer::Mode::Silent, "");
    auto eng = engineFor(server.url(), 5.0);
    bool called = false;
    NetworkProbe::current().check([&](bool) { called = true; });
    eng->step();
    eng.reset();  // the worker is told to stop and joined
    EXPECT_FALSE(called);
}

} // namespace

// A time-out that no transfer could be given (it becomes whole milliseconds) is a mistake in the
// settings, reported with the file and the field before anything is cast.
TEST(ProbeTest, ATimeOutOutsideItsRangeNamesTheSettingsField) {
    for (const char* timeout : {"1e300", "0", "-1", "301"}) {
        SCOPED_TRACE(timeout);
        auto eng = testing_support::makeEngine(std::string(R"({"probe": {"address": "http://127.0.0.1:9/", "timeoutSeconds": )") +
                                               timeout + "}}");
        try {
            NetworkProbe::current();
            ADD_FAILURE() << "the probe took the time-out";
        } catch (const engine::SettingsError& e) {
            EXPECT_NE(std::string(e.what()).find("field 'probe.timeoutSeconds' must be between"), std::string::npos) << e.what();
        }
    }
}
