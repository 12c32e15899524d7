#pragma once

#include "services/ports/Analytics.h"

/// The relay to the vendor analytics. All but an event with a list of parameters go to the cloud analytics
/// too.
namespace hearthside::VendorAnalyticsSdk {

void Init();

void StartLevel(int level);
void FinishLevel(int level);
void FailLevel(int level);

void Event(std::string_view eventName);
void Event(std::string_view eventName, std::string_view paramName, int paramValue);
void Event(std::string_view eventName, std::string_view paramName, std::string_view paramValue);
void Event(std::string_view eventName, const EventParameters& parameters);

/// Opens the game's page in the store.
void openAPPinMarket();

}  // namespace hearthside::VendorAnalyticsSdk
