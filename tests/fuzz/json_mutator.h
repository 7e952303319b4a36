// Changes to a JSON text that leave it JSON, so that the fuzzer gets past the parser to what uses the values.
// Both give nothing for a text that is no JSON.
#pragma once

#include <optional>
#include <string>
#include <string_view>

using TextMutator = std::string (*)(std::string text);

// Changes, removes or repeats a few values.
std::optional<std::string> MutateJson(std::string_view text, unsigned seed, TextMutator mutateText);
// Adds a member or an element of the donor to a container of the same name.
std::optional<std::string> CrossJson(std::string_view text, std::string_view donor, unsigned seed);
