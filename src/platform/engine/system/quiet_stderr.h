// The system's display and sound libraries complain on the console about every device that they try in vain. That is
// no error of the game's, so while one of these lives their words go nowhere.
#pragma once

#include <fcntl.h>
#include <unistd.h>

class QuietStderr {
public:
    QuietStderr() : mConsole(fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        if (mConsole >= 0) MoveToStderr(open("/dev/null", O_WRONLY | O_CLOEXEC));
    }
    ~QuietStderr() { MoveToStderr(mConsole); }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    static void MoveToStderr(int descriptor) {
        if (descriptor < 0) return;
        dup2(descriptor, STDERR_FILENO);
        close(descriptor);
    }

    int mConsole;
};
