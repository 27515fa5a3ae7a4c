#pragma once

#include <string_view>

/// Where log records, funnel events and attribution events go. This base drops them.
class RecordSink {
public:
    virtual ~RecordSink() = default;

    /// False when records are dropped, so that senders can spare themselves the formatting.
    virtual bool isEnabled() const { return false; }
    /// `channel` says who speaks ("log", "funnel", "attribution"), `name` what happened; `json` is one line.
    virtual void Write(std::string_view /*channel*/, std::string_view /*name*/, std::string_view /*json*/) {}
};
