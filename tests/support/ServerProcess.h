#pragma once

#include <functional>
#include <string>
#include <vector>

#include <sys/types.h>

/// A real server on loopback, which runs for as long as this object lives and never outlives the test program.
class ServerProcess {
public:
    explicit ServerProcess(const std::vector<std::string>& command);
    ~ServerProcess();

    ServerProcess(const ServerProcess&) = delete;
    ServerProcess& operator=(const ServerProcess&) = delete;

    /// The next line that it prints; empty once it has ended.
    std::string ReadLine() const;

private:
    pid_t m_Id = 0;
    int m_Output = -1;
};

/// Runs frames, leaving real time for other threads between them. False when the condition has not come true in 30 s.
bool RunFramesUntil(const std::function<bool()>& condition);
