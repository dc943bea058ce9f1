// Whether the device can reach the internet: one well-known page is fetched and the answer is
// whether that succeeded. One service for the whole run; the online mode asks every 3 s.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/net/http_client.h"

namespace parabola {

enum class InternetConnet : int { NO_CONNECT = 0, CONNECTED = 1 };

class CheckInternet : public engine::Component {
  public:
    using ResultInternet = std::function<void(InternetConnet)>;

    static constexpr const char* kDefaultLinkCheck = "https://www.google.com/";
    static CheckInternet* instance;
    // The channel recordings keep the answers on.
    static constexpr const char* kReplayChannel = "connectivity";

    // The page fetched; a setting.
    std::string linkCheck = kDefaultLinkCheck;
    // The last answer; false until the first check ends.
    bool isConnected = false;
    // Shorter than the online match's 3 s repeat, so checks never pile up.
    std::chrono::milliseconds timeout{2500};
    // Certificates to trust instead of the system's (a test's own server); empty: the system's.
    std::string caFile;

    // Without a client the service keeps its own and delivers its answers from Update.
    explicit CheckInternet(engine::HttpClient* client = nullptr);

    // Starts a check; the answer arrives on the main thread. While one is in flight, later
    // callers wait for that same answer instead of starting another request. A replay sends
    // nothing and answers in the frame the recorded run had its answer.
    void CheckInternetConnet(ResultInternet callback);
    bool IsChecking() const { return checking_; }

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void Answer(const engine::HttpResult& result);
    void Deliver(bool reached);

    std::unique_ptr<engine::HttpClient> ownClient_;
    engine::HttpClient* client_;
    engine::RequestOwner owner_;
    std::vector<ResultInternet> waiting_;
    bool checking_ = false;
};

}  // namespace parabola
