// The analytics service.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

class HostAnalytics {
public:
    enum class DependencyStatus { Available, UnavailableOther };

    // The value keeps its type until the service reads it, so an integer need not be turned into
    // text by the caller.
    struct Parameter {
        std::string name;
        std::variant<std::string, std::int64_t> value;
    };

    // That of the running host.
    static HostAnalytics& Get();

    virtual ~HostAnalytics() = default;

    // The status arrives through onDone, not as a result, so code that depends on it belongs in
    // the callback.
    virtual void CheckAndFixDependencies(std::function<void(DependencyStatus)> onDone) = 0;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // Whole minutes: a duration in seconds does not convert by itself and needs an explicit cast.
    virtual void SetSessionTimeout(std::chrono::minutes timeout) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;
    // When the application quits.
    virtual void Release() = 0;
};
