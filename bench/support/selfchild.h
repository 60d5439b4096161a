#pragma once
// Runs the benchmark's own executable again in a child mode, as the start-up benchmarks do: the
// same binary with the same libraries, measured from the spawn.

#include <QtGlobal>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

// The path of this executable for runSelf. Without a display the offscreen platform, which the
// children inherit.
inline std::string prepareSelfChildren()
{
    const bool headless = qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    if (headless && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::filesystem::canonical("/proc/self/exe").string();
}

struct SelfRun {
    std::string output; // the child's standard output
    int status = 0;     // as waitpid gives it
    double seconds = 0; // from the spawn until the child ended
};

// Starts `self` with `args` and reads its standard output until it ends. `onOutput` sees the
// output read so far and the seconds since the spawn each time more arrives.
inline SelfRun runSelf(const std::string& self, const std::vector<std::string>& args,
                       const std::function<void(const std::string& soFar, double seconds)>& onOutput = {})
{
    int out[2];
    if (pipe(out) != 0)
        std::abort();
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::vector<char*> argv{const_cast<char*>(self.c_str())};
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);

    const auto start = std::chrono::steady_clock::now();
    const auto since = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(); };
    pid_t pid = 0;
    if (posix_spawn(&pid, self.c_str(), &actions, nullptr, argv.data(), environ) != 0)
        std::abort();
    close(out[1]);
    SelfRun run;
    char buf[256];
    for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) {
        run.output.append(buf, static_cast<std::size_t>(n));
        if (onOutput)
            onOutput(run.output, since());
    }
    waitpid(pid, &run.status, 0);
    run.seconds = since();
    close(out[0]);
    posix_spawn_file_actions_destroy(&actions);
    return run;
}
