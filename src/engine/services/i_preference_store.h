#pragma once

#include <string>
#include <string_view>

namespace engine {

// Integers and strings by key, kept between runs. A key holds one value of one kind; reading it as the
// other kind gives the fallback.
class IPreferenceStore {
  public:
    virtual ~IPreferenceStore() = default;

    virtual int GetInt(std::string_view key, int fallback = 0) const = 0;
    virtual void SetInt(std::string_view key, int value) = 0;
    virtual std::string GetString(std::string_view key, std::string_view fallback = "") const = 0;
    virtual void SetString(std::string_view key, std::string value) = 0;
    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;
    virtual void Save() = 0;
};

} // namespace engine
