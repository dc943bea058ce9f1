#include "game/services/check_internet.h"

#include <algorithm>

#include "engine/app/replay_player.h"
#include "engine/app/replay_recorder.h"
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
    if (engine::ReplayPlayer* replay = engine::ReplayPlayer::Current()) {
        // The recorded answer, in the frame the recorded run had it.
        if (checking_)
            if (std::optional<std::string> answer = replay->TakeOutside(kReplayChannel))
                Deliver(*answer == "1");
        return;
    }
    if (ownClient_) ownClient_->DeliverCompleted();
}

void CheckInternet::CheckInternetConnet(ResultInternet callback) {
    if (callback) waiting_.push_back(std::move(callback));
    if (checking_) return;
    checking_ = true;
    // A replay asks no one: the answer comes from the recording.
    if (engine::ReplayPlayer::Current()) return;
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
    // When it comes hangs on the network: the recording keeps it for the replay.
    if (engine::ReplayRecorder* recorder = engine::ReplayRecorder::Current())
        recorder->NoteOutside(kReplayChannel, reached ? "1" : "0");
    Deliver(reached);
}

void CheckInternet::Deliver(bool reached) {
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
