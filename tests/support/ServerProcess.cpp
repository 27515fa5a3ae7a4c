/*
 * Starts a child program with its standard output on a pipe, and kills and reaps it when the
 * object goes. The frame loop at the end lets a test wait for such a server while the world keeps
 * running.
 */
#include "tests/support/ServerProcess.h"

#include <csignal>
#include <thread>

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/scene/World.h"

using namespace std::chrono_literals;

ServerProcess::ServerProcess(const std::vector<std::string>& command) {
    std::vector<char*> words;
    words.reserve(command.size() + 1);
    for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
    // execv needs a null at the end of the list.
    words.push_back(nullptr);

    std::array<int, 2> ends{};
    if (pipe2(ends.data(), O_CLOEXEC) != 0) throw std::runtime_error("cannot start " + command[0]);
    m_Id = fork();
    if (m_Id < 0) throw std::runtime_error("cannot start " + command[0]);
    if (m_Id == 0) {
        // Has the kernel kill the child if the parent dies without running the destructor.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The copy made by dup2 lacks the close-on-exec flag, so it alone survives execv.
        dup2(ends[1], STDOUT_FILENO);
        execv(words[0], words.data());
        _exit(1);
    }
    // While the parent held this end open, ReadLine would never see the end of the output.
    close(ends[1]);
    m_Output = ends[0];
}

ServerProcess::~ServerProcess() {
    kill(m_Id, SIGKILL);
    waitpid(m_Id, nullptr, 0);
    close(m_Output);
}

std::string ServerProcess::ReadLine() const {
    std::string line;
    // Reads single bytes so that nothing after the line break is taken from the pipe and lost to
    // the next call.
    for (char next = 0; read(m_Output, &next, 1) == 1 && next != '\n';) line += next;
    return line;
}

bool RunFramesUntil(const std::function<bool()>& condition) {
    const auto deadline = std::chrono::steady_clock::now() + 30s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        World::RunFrame(1.0 / 60);
        std::this_thread::sleep_for(1ms);
    }
    return true;
}
