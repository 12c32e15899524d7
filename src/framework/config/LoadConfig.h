#pragma once

#include "engine/Application.h"
#include "engine/records/Json.h"

namespace hearthside {

/// The record that a JSON asset holds: `LoadConfig<ShopConfig>("reward/ShopConfig")`. An asset that is
/// missing or malformed is a fault of the content: it is reported, and gives an empty record.
template <DescribedRecord T>
T LoadConfig(std::string_view path, const Bundle& bundle = App().GetResources().Common()) {
    const std::optional<std::string> text = bundle.FindText(path);
    Result<T> config = text ? FromJsonText<T>(*text) : Failure{"there is no such asset"};
    if (config)
        return std::move(*config);
    ReportProblem("{}: {}", path, config.Reason());
    return {};
}

}  // namespace hearthside
