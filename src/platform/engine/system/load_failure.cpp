/*
 * Words an exception by its dynamic type: only a parse_error loses its own message, a
 * JsonNestingError keeps it.
 */
#include "platform/engine/system/load_failure.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

std::string LoadFailureReason(const std::exception& failure) {
    const auto* broken = dynamic_cast<const nlohmann::json::parse_error*>(&failure);
    return broken ? fmt::format("not JSON, at byte {}", broken->byte) : failure.what();
}
