#include "game/services/check_internet.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"

namespace parabola {

CheckInternet* CheckInternet::instance = nullptr;

CheckInternet::CheckInternet(engine::HttpClient* client) : client_(client) {
    if (!client_) {
        ownClient_ = std::make_unique<engine::HttpClient>();
        client_ = ownClient_.get();
    }
}

void CheckInternet::Awake() {
    if (instance && instance != this) {
        gameObject()->scene()->Destroy(gameObject());
        return;
    }
    instance = this;
    engine().scenes().DontDestroyOnLoad(gameObject());
}

void CheckInternet::OnDestroy() {
    owner_.Reset();  // an answer arriving later must not reach a dead service
    if (instance == this) instance = nullptr;
}

void CheckInternet::Update() {
    if (ownClient_) ownClient_->DeliverCompleted();
}

void CheckInternet::CheckInternetConnet(ResultInternet callback) {
    if (callback) waiting_.push_back(std::move(callback));
    if (checking_) return;
    checking_ = true;
    engine::HttpOptions options;
    options.totalTimeout = timeout;
    options.connectTimeout = std::min(timeout, options.connectTimeout);
    options.maxBodyBytes = 2u << 20;  // a search page's home is well under this
    options.caFile = caFile;
    client_->Get(linkCheck, options, owner_.Token(),
                 [this](const engine::HttpResult& r) { Answer(r); });
}

void CheckInternet::Answer(const engine::HttpResult& result) {
    // Anything that did not complete with a 2xx (time-out, cap, error status) is no network.
    const bool reached = result.Succeeded();
    const InternetConnet answer = reached ? InternetConnet::CONNECTED : InternetConnet::NO_CONNECT;
    // Stored first, so a callback that reads isConnected sees this answer.
    isConnected = reached;
    checking_ = false;
    std::vector<ResultInternet> callbacks;
    callbacks.swap(waiting_);
    for (auto& cb : callbacks)
        cb(answer);
}

}  // namespace parabola
