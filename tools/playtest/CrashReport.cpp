/*
 * Handles fatal signals by printing the signal, the activity last given to SetActivity and the
 * stack, which addr2line resolves against the running executable. The process then still ends by
 * that signal.
 */
#include "tools/playtest/CrashReport.h"

#include <array>
#include <csignal>
#include <cstdio>
#include <span>

#include <dlfcn.h>
#include <execinfo.h>
#include <fmt/format.h>
#include <link.h>
#include <unistd.h>

namespace {

std::string g_Activity;

/// Unsafe in a signal handler, but the process is lost anyway.
void PrintStack() {
    std::array<void*, 24> frames{};
    const int count = backtrace(frames.data(), frames.size());
    std::string command = fmt::format("addr2line -Cfips -e /proc/{}/exe", getpid());
    // Leaves out the innermost two frames, which belong to the reporting itself; the minimum
    // covers a shorter stack.
    for (void* frame : std::span(frames).first(count).subspan(std::min(count, 2))) {
        Dl_info info;
        link_map* library = nullptr;
        const bool isKnown = dladdr1(frame, &info, reinterpret_cast<void**>(&library), RTLD_DL_LINKMAP) != 0;
        // The loader lists the main program with an empty name. Frames in shared libraries are
        // skipped, since addr2line is given the executable alone.
        if (isKnown && *library->l_name == '\0') {
            // Subtracting the load address gives the address within the file. One less points into
            // the call and not at the line after it.
            command += fmt::format(" {:#x}", reinterpret_cast<std::uintptr_t>(frame) - library->l_addr - 1);
        }
    }
    if (std::system((command + " </dev/null").c_str()) != 0) backtrace_symbols_fd(frames.data(), count, STDOUT_FILENO);
}

void OnCrash(int signal) {
    fmt::print("CRASHED ({}) {}\n", sigdescr_np(signal), g_Activity);
    // Flushed first, so that this line comes before the output of the child process and is not
    // lost with the buffer.
    std::fflush(stdout);
    PrintStack();
    std::raise(signal);
}

}  // namespace

void CrashReport::Install() {
    if (__has_feature(address_sanitizer)) return;

    // A stack of its own, so that endless recursion is reported too.
    static std::array<char, std::size_t{256} * 1024> stack;
    const stack_t alternative{.ss_sp = stack.data(), .ss_size = stack.size()};
    sigaltstack(&alternative, nullptr);

    struct sigaction action{};
    action.sa_handler = &OnCrash;
    // SA_RESETHAND restores the default action before OnCrash runs, so its raise ends the process
    // instead of calling it again.
    action.sa_flags = static_cast<int>(SA_ONSTACK | SA_RESETHAND);
    for (const int signal : {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT}) sigaction(signal, &action, nullptr);
}

void CrashReport::SetActivity(const std::string& activity) {
    g_Activity = activity;
}
