/*
 * Hands out the installed host, or a shared idle one while none is installed.
 */
#include "game/core/RulesHost.h"

namespace {

RulesHost* installedHost = nullptr;

}  // namespace

RulesHost& RulesHost::Instance() {
    static RulesHost idleHost;
    return installedHost ? *installedHost : idleHost;
}

void RulesHost::Install(RulesHost* host) {
    installedHost = host;
}
