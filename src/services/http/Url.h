#pragma once

#include <string>

/// Which addresses the game is willing to talk to.
namespace Url {

/// HTTPS anywhere, or plain HTTP to this machine.
bool IsAllowed(const std::string& url);

}  // namespace Url
