// Why a file of settings could not be loaded, told without its bytes, which may hold anything: a JSON parser's own
// message quotes what it read, so a parse failure is told by its position alone.
#pragma once

#include <exception>
#include <string>

std::string LoadFailureReason(const std::exception& failure);
