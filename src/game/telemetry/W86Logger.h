#pragma once

#include <deque>
#include <initializer_list>
#include <span>

#include "engine/scene/Component.h"
#include "game/telemetry/LogLines.h"
#include "game/telemetry/W86LoggerConfig.h"

struct HttpRequest;

/// The developer log: lines of JSON that are queued in memory and uploaded one by one, each with a signed PUT.
///
///     W86Logger::Log({{"event", "start city"}, {"cityID", cityID}});
///     W86Logger::Log(BossLogLine{"success", stage, cityID});
///
/// It is off unless the settings name a host, and best effort when on. PlatformManager makes the one logger.
class W86Logger : public Component {
public:
    using Pair = std::pair<std::string_view, std::string_view>;

    /// Both are taken from the settings when the logger is created.
    bool enableLogging = false;
    W86LoggerConfig config;

    /// Absent before the platform is up.
    static Ref<W86Logger> Instance() { return m_Instance; }

    /// Keys are sent in lower case. Without pairs nothing is logged.
    static void Log(std::span<const Pair> pairs);
    static void Log(std::initializer_list<Pair> pairs) { Log(std::span(pairs)); }
    template <class Line>
        requires requires(const Line& line) { line.ToJson(); }
    static void Log(const Line& line) {
        Log(line.ToJson().text());
    }
    /// `json` must be a JSON object.
    static void Log(std::string_view json);
    static void SetUID(std::string_view uid);

    std::size_t queuedCount() const { return m_Q.size(); }

    COMPONENT(W86Logger, Component)

protected:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnApplicationQuit() override;

private:
    enum class Upload { None, Running, Delivered, Failed };

    std::string FormatLine(std::string_view json) const;
    HttpRequest MakeRequest(const std::string& line) const;
    Routine Pump();
    Routine Send();
    void Flush();

    static inline Ref<W86Logger> m_Instance;
    std::string m_SessionID;
    std::string m_Uid;
    std::deque<std::string> m_Q;
    float m_BackOffCount = 0;
    RoutineHandle m_Pump;
    /// How the upload of the oldest line stands.
    std::shared_ptr<Upload> m_Upload = std::make_shared<Upload>();
};
