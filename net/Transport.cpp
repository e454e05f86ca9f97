/*
 * Gives each transport a fresh program id from newToken and parses broker addresses.
 * parseBrokerUrl reads the scheme, drops one trailing slash, and splits the host from the port,
 * handling bracketed hosts separately. It returns nullopt for anything it cannot read instead of
 * guessing.
 */
#include "Transport.h"

#include "Secrets.h"

namespace climbfall::net {

Transport::Transport() : id(newToken()) {}

std::optional<BrokerAddress> parseBrokerUrl(std::string_view url)
{
    BrokerAddress a;
    std::string_view rest;
    if (url.starts_with("mqtt://")) {
        rest = url.substr(7);
    } else if (url.starts_with("mqtts://")) {
        rest = url.substr(8);
        a.tls = true;
        // Without an explicit port, mqtts uses 8883, while mqtt keeps the struct's 1883.
        a.port = 8883;
    } else {
        return std::nullopt;
    }
    if (!rest.empty() && rest.back() == '/')
        rest.remove_suffix(1);
    std::string_view host;
    std::string_view port;
    bool hasPort = false;
    if (rest.starts_with('[')) {  // [::1]:1883
        const auto close = rest.find(']');
        if (close == std::string_view::npos)
            return std::nullopt;
        // The brackets are dropped, so [::1]:1883 gives the host ::1.
        host = rest.substr(1, close - 1);
        const std::string_view after = rest.substr(close + 1);
        if (!after.empty()) {
            if (after.front() != ':')
                return std::nullopt;
            port = after.substr(1);
            hasPort = true;
        }
    } else {
        const auto colon = rest.find(':');
        host = rest.substr(0, colon);
        if (colon != std::string_view::npos) {
            port = rest.substr(colon + 1);
            hasPort = true;
        }
    }
    if (hasPort) {
        // Allowing at most five digits keeps stoi from overflowing. A value such as 70000 passes
        // this check and is refused by the range check below.
        if (port.empty() || port.size() > 5 || port.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        a.port = std::stoi(std::string(port));
        if (a.port < 1 || a.port > 65535)
            return std::nullopt;
    }
    // Credentials never travel in the address, where logs and process lists would show them.
    if (host.empty() || host.find_first_of("/@?# ") != std::string_view::npos)
        return std::nullopt;
    a.host = std::string(host);
    return a;
}

}  // namespace climbfall::net
