#pragma once

#include "game/platform/PlatformBase.h"

/// No platform at all: it signs in at once and answers every request with success.
class PlatformDefault : public PlatformBase {
public:
    std::string userPublicKey() const override { return "EDITOR_USER"; }
    std::string userPrivateKey() const override { return {}; }
    bool isCertification() const override { return false; }
    bool isLogined() const override { return true; }

    void Run(Callback onSucceeded, Handler<std::string>, ResultHandler) override { onSucceeded(); }
    void ShowEndingBanner() override;
};
