// An IPv4 or IPv6 address.
#pragma once

#include <optional>
#include <string>

class IpAddress {
public:
    // Nothing for a text that is no address; a name is not looked up.
    static std::optional<IpAddress> TryParse(const std::string& text);

    bool isV6() const { return mText.find(':') != std::string::npos; }
    const std::string& ToString() const { return mText; }

private:
    explicit IpAddress(std::string text) : mText(std::move(text)) {}

    std::string mText;
};
