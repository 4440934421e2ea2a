/* Starts a program under the X server of $DISPLAY and measures, from the moment it is started:
 * when its first window is mapped (the window manager's frame or the window itself), the
 * processor time it used until it went idle, and its resident memory then. Prints one line:
 * "shown_ms cpu_ms rss_kib hwm_kib", then ends the program with SIGTERM.
 * Processor time is read from /proc/PID/schedstat (nanoseconds on a processor), so a busy machine
 * lengthens the wall times but hardly the processor time.
 * Usage: startup_probe program [arguments...] */

#include <X11/Xlib.h>

#include <errno.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/select.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

/* Nanoseconds the process spent on a processor; -1 once it is gone. */
static long long cpu_ns(pid_t pid)
{
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/schedstat", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    long long ns = -1;
    if (fscanf(f, "%lld", &ns) != 1) ns = -1;
    fclose(f);
    return ns;
}

static long status_kib(pid_t pid, const char* key)
{
    char path[64], line[256];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) return -1;
    long kib = -1;
    size_t n = strlen(key);
    while (fgets(line, sizeof line, f))
        if (strncmp(line, key, n) == 0 && line[n] == ':') {
            kib = strtol(line + n + 1, NULL, 10);
            break;
        }
    fclose(f);
    return kib;
}

static void stop(pid_t pid)
{
    kill(pid, SIGTERM);
    for (int i = 0; i < 100; ++i) {
        if (waitpid(pid, NULL, WNOHANG) == pid) return;
        usleep(50000);
    }
    kill(pid, SIGKILL);
    waitpid(pid, NULL, 0);
}

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: startup_probe program [arguments...]\n");
        return 2;
    }
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "startup_probe: cannot open the display\n");
        return 2;
    }
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, True);

    const double start = now_ms();
    pid_t pid = fork();
    if (pid < 0) return 2;
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }

    /* The first window of normal kind mapped on the root: the program's window, or the frame the
     * window manager put around it. */
    double shown = -1;
    const int fd = ConnectionNumber(dpy);
    while (shown < 0 && now_ms() - start < 60000) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && !ev.xmap.override_redirect && shown < 0) shown = now_ms() - start;
        }
        if (shown >= 0) break;
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "startup_probe: %s ended before it showed a window\n", argv[1]);
            return 1;
        }
        fd_set fds;
        FD_ZERO(&fds);
        FD_SET(fd, &fds);
        struct timeval tv = {0, 20000};
        select(fd + 1, &fds, NULL, NULL, &tv);
    }
    if (shown < 0) {
        fprintf(stderr, "startup_probe: no window within a minute\n");
        stop(pid);
        return 1;
    }

    /* Idle: less than a millisecond of processor time in the last half second. */
    long long last = cpu_ns(pid);
    double since = now_ms();
    while (now_ms() - start < 60000) {
        usleep(50000);
        long long t = cpu_ns(pid);
        if (t < 0) break;
        if (t - last >= 1000000) {
            last = t;
            since = now_ms();
        } else if (now_ms() - since >= 500) {
            break;
        }
    }
    const long rss = status_kib(pid, "VmRSS");
    const long hwm = status_kib(pid, "VmHWM");
    printf("%.1f %.1f %ld %ld\n", shown, last / 1e6, rss, hwm);
    fflush(stdout);
    stop(pid);
    XCloseDisplay(dpy);
    return 0;
}
