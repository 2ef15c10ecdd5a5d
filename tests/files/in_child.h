// Runs a piece of a test in a child process that is ended after a few
// seconds, so that code which never comes back fails the test instead of
// hanging it (or filling the memory).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <functional>

// fn's result (0 to 255), or -1 when the child had to be ended.
inline int in_child(const std::function<int()>& fn, unsigned seconds = 3) {
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) return -2;
    if (pid == 0) {
        alarm(seconds);
        int r = 253;
        try {
            r = fn();
        } catch (...) {
            r = 254;
        }
        _exit(r);
    }
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
