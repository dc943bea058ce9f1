// Shared start-up and shut-down of the SDL parts the renderers use. Several backends (and tests)
// may live at once; each holds a lease and the last one out shuts the part down again.
#pragma once

namespace engine {

class SdlRuntimeLease {
  public:
    // Video is only needed for windows; offscreen drawing works without any display.
    explicit SdlRuntimeLease(bool withVideo);
    ~SdlRuntimeLease();
    SdlRuntimeLease(const SdlRuntimeLease&) = delete;
    SdlRuntimeLease& operator=(const SdlRuntimeLease&) = delete;

    bool videoOk() const { return videoOk_; }
    bool textOk() const { return textOk_; }

  private:
    bool withVideo_;
    bool videoOk_ = false;
    bool textOk_ = false;
};

}  // namespace engine
