/*
 * Turns log calls into complete JSON lines, queues them and uploads them in order. Log stamps a
 * line and appends it; Pump wakes once per period and has Send upload the front line, which leaves
 * the queue only after a successful answer. The HTTP callback and the routine share the state in
 * m_Upload, which also tells Flush whether the front line is already under way. Disabling the
 * component stops the pump and hands the remaining lines to the HTTP client at once.
 */
#include "game/telemetry/W86Logger.h"

#include <cmath>

#include "engine/os/Device.h"
#include "engine/scene/Time.h"
#include "game/app/BuildUtils.h"
#include "game/core/StringUtils.h"
#include "game/telemetry/AWSAuthrization.h"
#include "services/Services.h"
#include "services/http/HttpClient.h"

DEFINE_COMPONENT(W86Logger)

namespace {

constexpr std::string_view k_AppID = "torvanax";
constexpr int k_FirstErrorStatus = 400;

/// "2024-05-01T21:34:56.1230000+09:00"
std::string LocalTimestamp() {
    const DateTime utc = DateTime::UtcNow();
    const DateTime local = utc.ToLocalTime();
    const TimeSpan offset = local - utc;
    // The sign is printed on its own, so both parts need abs: an offset of -3:30 has negative
    // hours and minutes and becomes -03:30.
    return fmt::format("{}.{:07}{}{:02}:{:02}", local.ToString("yyyy-MM-ddTHH:mm:ss"),
                       local.ticks() % TimeSpan::k_TicksPerSecond, offset.ticks < 0 ? '-' : '+',
                       std::abs(offset.hours()), std::abs(offset.minutes()));
}

}  // namespace

void W86Logger::Log(std::span<const Pair> pairs) {
    if (pairs.empty()) return;
    JsonLine json;
    for (const auto& [key, value] : pairs) json.Add(ToLower(key), value);
    Log(json.text());
}

void W86Logger::Log(std::string_view json) {
    W86Logger* logger = Instance();
    if (!logger || !logger->enableLogging || std::ssize(logger->m_Q) > logger->config.maxQueueCount) return;
    // Formatting here fixes the time and user ID of the moment of logging, not of the upload.
    logger->m_Q.push_back(logger->FormatLine(json));
}

void W86Logger::SetUID(std::string_view uid) {
    if (Instance()) Instance()->m_Uid = uid;
}

void W86Logger::OnCreated() {
    const Settings::DeveloperLog& settings = Services::Instance().settings.developerLog;
    enableLogging = !settings.host.empty();
    config = {.regionName = settings.region,
              .host = settings.host,
              .canonicalUri = settings.path,
              .pumpingPeriod = static_cast<float>(settings.periodSeconds),
              .timeout = static_cast<int>(settings.timeoutSeconds),
              .accessKey = settings.accessKey,
              .secretKey = settings.secretKey};
    m_SessionID = Device::NewGuid();
    if (!m_Instance) m_Instance = this;
}

void W86Logger::OnEnabled() {
    if (enableLogging) m_Pump = StartRoutine(Pump());
}

void W86Logger::OnDisabled() {
    // Stopped first, so that Send cannot resume and pop from the queue that Flush empties.
    m_Pump.Stop();
    Flush();
}

void W86Logger::OnApplicationQuit() {
    // This only queues the line; the upload is left to the pump or to Flush.
    Log(SessionTimeLogLine{Time::RealNow()});
}

std::string W86Logger::FormatLine(std::string_view json) const {
    JsonLine line(JsonLine::Style::Spaced);
    line.Add("timestamp", LocalTimestamp())
        .Add("device_id", Device::Id())
        .Add("device_model", Device::Model())
        .Add("os", Device::OperatingSystem())
        .Add("app_id", k_AppID)
        .Add("app_version", BuildUtils::GetVersionInfoString())
        .Add("uid", m_Uid)
        .Add("sessionid", m_SessionID)
        .AddJson("log", json);
    return line.text() + "\n";
}

HttpRequest W86Logger::MakeRequest(const std::string& line) const {
    const std::string payloadHash = AWSAuthrization::CreateRequestPayload(line);
    // One time serves both the date header and the signature, which has to match that header.
    const DateTime now = DateTime::UtcNow();
    return {.method = HttpRequest::Method::Put,
            .url = "https://" + config.host + config.canonicalUri,
            .headers = {{"Content-Type", AWSAuthrization::k_ContentType},
                        {"X-Amz-date", AWSAuthrization::FormatDate(now)},
                        {"Authorization", AWSAuthrization::Sign(payloadHash, "PUT", config, now)},
                        {"x-amz-content-sha256", payloadHash}},
            .body = line,
            .timeout = std::chrono::seconds(config.timeout),
            .lingersAtExit = true};
}

Routine W86Logger::Pump() {
    while (true) {
        co_await RealSeconds(config.pumpingPeriod);
        if (!m_Q.empty()) co_await Send();
    }
}

Routine W86Logger::Send() {
    // A new state for each upload: a late answer to an abandoned one changes only its own state.
    // The callback does not touch the logger, which may be gone by then.
    m_Upload = std::make_shared<Upload>(Upload::Running);
    Services::Instance().http->Send(MakeRequest(m_Q.front()), [upload = m_Upload](const HttpResponse& response) {
        const bool hasFailed = !response.connectionError.empty() || response.status >= k_FirstErrorStatus;
        *upload = hasFailed ? Upload::Failed : Upload::Delivered;
    });
    co_await Until([this] { return *m_Upload != Upload::Running; });

    // Back to None before the wait, so that a Flush during the back-off sends the failed line
    // again instead of dropping it.
    if (std::exchange(*m_Upload, Upload::None) == Upload::Failed) {
        // With the default settings the waits are 1, 1.5, 2.25 seconds and so on, capped at 60
        // from the twelfth failure in a row.
        co_await RealSeconds(std::min(config.backoffTimeMax, std::pow(config.backoffTime, m_BackOffCount++)));
    } else {
        m_BackOffCount = 0;
        m_Q.pop_front();
    }
}

void W86Logger::Flush() {
    // The oldest line may be on its way already, and must not arrive twice.
    if (*m_Upload == Upload::Running || *m_Upload == Upload::Delivered) m_Q.pop_front();
    m_Upload = std::make_shared<Upload>();
    // There is no callback, so a line that fails here is not queued again.
    for (const std::string& line : std::exchange(m_Q, {})) {
        if (Services::hasInstance()) Services::Instance().http->Send(MakeRequest(line), nullptr);
    }
    m_BackOffCount = 0;
}
