#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The relay to the cloud backend: its analytics, its remote configuration and the cloud copy of the save.
/// All of it does nothing until the backend is up, which it may never be.
namespace hearthside::CloudSdk {

void initFirebase();
bool IsInitialized();

void FirebaseEvent(std::string_view name);
void FirebaseEvent(std::string_view name, std::string_view paramName, std::string_view paramValue);
void SetUserProperty(std::string_view name, std::string_view value);

/// The server's value for a remote key, or else its registered default.
std::optional<std::string> GetValue(std::string_view name);

/// Overwrites the cloud copy of the player who logged in last, whatever it holds.
void UpdateUserData();
/// The same, but leaves alone a copy that is further ahead, or that can't be fetched.
void UpdateUserDataUnlessBehind();
/// After a login: takes the cloud copy if it is further ahead, and makes one if there is none.
void readUserData(const std::string& userId);

}  // namespace hearthside::CloudSdk
