/*
 * Gives KeyValueStore its two backings. PreferenceStoreKeys forwards each call to the engine's
 * store and keeps no values of its own. MemoryKeyValueStore answers its typed reads from a map
 * through the one helper Read.
 */
#include "game/services/key_value_store.h"

#include "engine/storage/preference_store.h"

namespace parabola {

int32_t PreferenceStoreKeys::GetInt(const std::string& key, int32_t def) const {
    return store_->GetInt(key, def);
}
float PreferenceStoreKeys::GetFloat(const std::string& key, float def) const {
    return store_->GetFloat(key, def);
}
std::string PreferenceStoreKeys::GetString(const std::string& key, const std::string& def) const {
    return store_->GetString(key, def);
}
void PreferenceStoreKeys::SetInt(const std::string& key, int32_t value) {
    store_->SetInt(key, value);
}
void PreferenceStoreKeys::SetFloat(const std::string& key, float value) {
    store_->SetFloat(key, value);
}
void PreferenceStoreKeys::SetString(const std::string& key, const std::string& value) {
    store_->SetString(key, value);
}
bool PreferenceStoreKeys::HasKey(const std::string& key) const {
    return store_->HasKey(key);
}
void PreferenceStoreKeys::Flush() {
    store_->Flush(engine::FlushKind::Explicit);
}

namespace {
// T comes from the type of def and must be one of the variant's three types, or get_if does not
// compile.
template <class T>
T Read(const std::map<std::string, std::variant<int32_t, float, std::string>>& values,
       const std::string& key, const T& def) {
    auto it = values.find(key);
    if (it == values.end()) return def;
    // A value stored under another type counts as missing and is not converted: after
    // SetFloat("volume", 0.5f), GetInt("volume", 3) gives 3, though HasKey is true.
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    return def;
}
}  // namespace

int32_t MemoryKeyValueStore::GetInt(const std::string& key, int32_t def) const {
    return Read(values_, key, def);
}
float MemoryKeyValueStore::GetFloat(const std::string& key, float def) const {
    return Read(values_, key, def);
}
std::string MemoryKeyValueStore::GetString(const std::string& key, const std::string& def) const {
    return Read(values_, key, def);
}

}  // namespace parabola
