// The runner started in the background, for tests that signal or kill it while it runs.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace testing_support {

// Starts build/vroom with args; its standard error goes to stderrPath (or nowhere), its output nowhere.
// inChild runs in the child before the runner starts (to set its limits, say).
inline pid_t StartVroom(const std::vector<std::string>& args, const std::string& stderrPath = "/dev/null",
                        const std::function<void()>& inChild = nullptr) {
    pid_t pid = fork();
    if (pid == 0) {
        if (inChild) inChild();
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("ALSOFT_DRIVERS", "null", 1);
        if (!freopen(stderrPath.c_str(), "w", stderr) || !freopen("/dev/null", "w", stdout)) _exit(127);
        // A cross build's runner starts through the emulator.
        const std::string emulator = VROOM_RUNNER_EMULATOR;
        std::vector<char*> argv;
        if (!emulator.empty()) argv.push_back(const_cast<char*>(emulator.c_str()));
        argv.push_back(const_cast<char*>(VROOM_RUNNER));
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    return pid;
}

// True once the child has ended; it is left to be waited for.
inline bool HasEnded(pid_t pid) {
    siginfo_t info{};
    return waitid(P_PID, static_cast<id_t>(pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
           info.si_pid == pid;
}

// Polls until done() or the time is up; true when done.
inline bool WaitFor(const std::function<bool()>& done, std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

}  // namespace testing_support
