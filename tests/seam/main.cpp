// The real seam's tests run against a real X server: a private Xvfb, started here (it picks a
// free display itself) and ended when the tests end, so they run beside every other test.
#include "seam/xserver.h"

#include <allegro5/allegro.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

static pid_t xvfb = 0;

static void stop_xvfb() {
    if (xvfb <= 0) return;
    kill(xvfb, SIGTERM);
    waitpid(xvfb, nullptr, 0);
    xvfb = 0;
}

// Xvfb writes its display number to a pipe once it takes connections.
static bool start_xvfb() {
    int fds[2];
    if (pipe(fds) != 0) return false;
    xvfb = fork();
    if (xvfb == 0) {
        close(fds[0]);
        std::string fd = std::to_string(fds[1]);
        if (!freopen("/dev/null", "w", stderr)) _exit(127);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
               (char*)nullptr);
        _exit(127);
    }
    close(fds[1]);
    char number[32] = {};
    ssize_t got = 0, n;
    while (got < (ssize_t)sizeof number - 1 && (n = read(fds[0], number + got, sizeof number - 1 - got)) > 0) {
        got += n;
        if (std::strchr(number, '\n')) break;
    }
    close(fds[0]);
    if (got <= 0) return false;
    setenv("DISPLAY", (":" + std::string(number, std::strcspn(number, "\n"))).c_str(), 1);
    return true;
}

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    bool listing = ::testing::GTEST_FLAG(list_tests);
    if (!listing && !start_xvfb()) {
        std::fprintf(stderr, "the seam's tests need Xvfb\n");
        return 1;
    }
    int result = RUN_ALL_TESTS();
    close_test_screen();
    if (al_is_system_installed()) al_uninstall_system();  // before the X server goes, or it counts as lost
    stop_xvfb();
    return result;
}
