// The few stored values the services keep (volumes, mutes, advert marks) go through this seam,
// so the engine's PreferenceStore or the game's own preference manager can back them.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {
class PreferenceStore;
}

namespace parabola {

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;
    virtual int32_t GetInt(const std::string& key, int32_t def) const = 0;
    virtual float GetFloat(const std::string& key, float def) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& def) const = 0;
    virtual void SetInt(const std::string& key, int32_t value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual void Flush() = 0;
};

// Backed by the engine's preference store (which the caller keeps alive).
class PreferenceStoreKeys final : public KeyValueStore {
  public:
    explicit PreferenceStoreKeys(engine::PreferenceStore& store) : store_(&store) {}
    int32_t GetInt(const std::string& key, int32_t def) const override;
    float GetFloat(const std::string& key, float def) const override;
    std::string GetString(const std::string& key, const std::string& def) const override;
    void SetInt(const std::string& key, int32_t value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    bool HasKey(const std::string& key) const override;
    void Flush() override;

  private:
    engine::PreferenceStore* store_;
};

// Kept in memory only: sandboxes and tests. Counts flushes so tests can see them.
class MemoryKeyValueStore final : public KeyValueStore {
  public:
    int32_t GetInt(const std::string& key, int32_t def) const override;
    float GetFloat(const std::string& key, float def) const override;
    std::string GetString(const std::string& key, const std::string& def) const override;
    void SetInt(const std::string& key, int32_t value) override { values_[key] = value; }
    void SetFloat(const std::string& key, float value) override { values_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override {
        values_[key] = value;
    }
    bool HasKey(const std::string& key) const override { return values_.count(key) > 0; }
    void Flush() override { ++flushes; }

    int flushes = 0;

  private:
    std::map<std::string, std::variant<int32_t, float, std::string>> values_;
};

}  // namespace parabola
