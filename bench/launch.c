// SPDX-FileCopyrightText: 2014-2026 Talvira developers
//
// SPDX-License-Identifier: MIT

/* Starts a program on the current X display and reports, for that run:
 * milliseconds from exec to the map of its first top-level window, its
 * resident memory `settle` seconds after start, and the CPU time it used
 * over the following `idle` seconds. Output: "<start_ms> <rss_kb> <cpu_ms>". */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

// Monotonic, so a change of the system date during a run cannot distort the intervals.
static double now_ms(void)
{
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return ts.tv_sec * 1e3 + ts.tv_nsec / 1e6;
}

// Gives -1 where the status file cannot be opened or has no VmRSS line, as for a process that has
// exited but is not yet reaped.
static long rss_kb(pid_t pid)
{
    char path[64], line[256];
    long kb = -1;
    snprintf(path, sizeof path, "/proc/%d/status", pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    while (fgets(line, sizeof line, f))
        if (sscanf(line, "VmRSS: %ld", &kb) == 1)
            break;
    fclose(f);
    return kb;
}

static double cpu_ms(pid_t pid)
{
    char path[64], buf[1024];
    snprintf(path, sizeof path, "/proc/%d/stat", pid);
    FILE *f = fopen(path, "r");
    if (!f)
        return -1;
    size_t n = fread(buf, 1, sizeof buf - 1, f);
    fclose(f);
    buf[n] = 0;
    // The name may itself hold spaces or parentheses, so the search is for the last one. From p +
    // 2, the state field, eleven fields are skipped to reach utime and stime. At 100 ticks per
    // second, 3 ticks give 30 ms.
    char *p = strrchr(buf, ')'); /* fields after the command name */
    unsigned long utime = 0, stime = 0;
    if (!p || sscanf(p + 2, "%*c %*d %*d %*d %*d %*d %*u %*u %*u %*u %*u %lu %lu", &utime, &stime) != 2)
        return -1;
    return (utime + stime) * 1000.0 / sysconf(_SC_CLK_TCK);
}

int main(int argc, char **argv)
{
    if (argc < 5 || strcmp(argv[3], "--") != 0) {
        fprintf(stderr, "usage: %s SETTLE_S IDLE_S -- PROGRAM [ARGS…]\n", argv[0]);
        return 2;
    }
    const int settle = atoi(argv[1]), idle = atoi(argv[2]);
    Display *dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "no X display\n");
        return 2;
    }
    Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    // The server must have the event selection before the child starts, or a fast first map could
    // be missed.
    XSync(dpy, False);

    const double t0 = now_ms();
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[4], argv + 4);
        // Leaves without running the exit handlers inherited from the parent.
        _exit(127);
    }
    double mapped = -1;
    const int fd = ConnectionNumber(dpy);
    while (mapped < 0 && now_ms() - t0 < 30000) {
        while (XPending(dpy)) {
            XEvent ev;
            XNextEvent(dpy, &ev);
            if (ev.type == MapNotify && ev.xmap.event == root && !ev.xmap.override_redirect) {
                mapped = now_ms() - t0;
                break;
            }
        }
        if (mapped < 0) {
            // The queue is drained first, since select() sees the socket and not events Xlib has
            // already read. The 20 ms limit lets the 30 s deadline be checked again.
            fd_set set;
            FD_ZERO(&set);
            FD_SET(fd, &set);
            struct timeval tv = {0, 20000};
            select(fd + 1, &set, NULL, NULL, &tv);
        }
    }
    // Settling counts from the start, not from the map: with 5 s asked and 1200 ms gone, 3800 ms
    // remain.
    const double wait_left = settle * 1000.0 - (now_ms() - t0);
    if (wait_left > 0)
        usleep((useconds_t)(wait_left * 1000));
    const long rss = rss_kb(pid);
    const double c0 = cpu_ms(pid);
    sleep(idle);
    const double c1 = cpu_ms(pid);
    kill(pid, SIGTERM);
    waitpid(pid, NULL, 0);
    XCloseDisplay(dpy);
    printf("%.1f %ld %.0f\n", mapped, rss, c1 - c0);
    // The line is printed even when a measurement failed, so the exit status tells whether its
    // numbers hold.
    return mapped < 0 || rss < 0 || c0 < 0 || c1 < 0;
}
