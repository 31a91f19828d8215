/* xwatch: drives a program on an X display and times it by the X server's own
 * events (MapNotify, X Damage), so nothing is polled and the watching costs
 * the program nothing.
 *
 *   xwatch start SECONDS W H PROGRAM [ARGS...]
 *       starts PROGRAM, prints the milliseconds until its first top-level
 *       window of W x H (0 0: of any size) is mapped, lets it run SECONDS in
 *       all, ends it and prints its peak resident memory, and the CPU time it
 *       had used by the time that window was mapped:
 *                               first_map_ms=53.1 cpu_ms=40.2 peak_kb=24900
 *
 *   xwatch run PROGRAM [ARGS...]
 *       runs PROGRAM to its end (no display needed) and prints its wall time,
 *       its CPU time (user + system) and peak memory:
 *                               wall_ms=580.2 cpu_ms=575.0 peak_kb=61000
 *
 *   xwatch [-t TIMEOUT_S] STEP...
 *       runs the steps in order; each waits at most TIMEOUT_S (default 30):
 *         count N            until at least N top-level windows are viewable
 *         fewer N            until fewer than N top-level windows are viewable
 *         window W H         until a viewable top-level window of W x H exists
 *         map W H            until a window of W x H (0 0: any) is mapped after
 *                            this xwatch started and not already matched
 *         click X Y          a left click at root point X,Y, through XTest
 *         dblclick X Y       a double click there
 *         key KEYSYM         a key press and release, the pointer left where it is
 *         move X Y           the pointer to root point X,Y
 *         pause MS           a plain pause (only where no event can tell)
 *         elapsed            prints the milliseconds since the last input
 *                            step began:  elapsed_ms=3301.20
 *       An input step followed by `repaint W H` prints the milliseconds from
 *       the input to the first repaint (X Damage) of at least W x H of the
 *       window under the pointer:  repaint_ms=3.21
 *       Followed by `appears X Y RRGGBB` instead, it prints the milliseconds
 *       until the root pixel X,Y, having shown the colour RRGGBB (a screen's
 *       plain background) since the input or before it, first shows another
 *       after a repaint of that window: a picture coming up where an old one
 *       may first be cleared away.  repaint_ms=41.50
 *
 * Exit status: 0 done, 2 a step timed out, 1 a usage or display error. */
#define _GNU_SOURCE
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/extensions/Xdamage.h>
#include <dirent.h>
#include <poll.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double now_ms(void)
{
    struct timespec t;
    clock_gettime(CLOCK_MONOTONIC, &t);
    return t.tv_sec * 1e3 + t.tv_nsec / 1e6;
}

static Display *dpy;
static Window root;
static int damage_event = -1;

/* Windows mapped since the start, so that `map` never misses one that came up
 * while another step was waiting. */
#define MAX_MAPS 256
static struct {
    Window window;
    int width, height, matched;
} maps[MAX_MAPS];
static int map_count;

/* When the last input step sent its input. */
static double last_input_ms;

/* The last repaint seen on the watched window. */
static int damage_seen;
static XRectangle damage_area;

/* Takes in one event, waiting until the deadline; 0 on a timeout. */
static int pump(double deadline)
{
    while (!XPending(dpy)) {
        const double left = deadline - now_ms();
        if (left <= 0)
            return 0;
        struct pollfd p = {ConnectionNumber(dpy), POLLIN, 0};
        poll(&p, 1, (int)(left + 1));
    }
    XEvent ev;
    XNextEvent(dpy, &ev);
    if (ev.type == MapNotify && !ev.xmap.override_redirect && map_count < MAX_MAPS) {
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy, ev.xmap.window, &a)) {
            maps[map_count].window = ev.xmap.window;
            maps[map_count].width = a.width;
            maps[map_count].height = a.height;
            maps[map_count].matched = 0;
            ++map_count;
        }
    } else if (damage_event >= 0 && ev.type == damage_event + XDamageNotify) {
        damage_seen = 1;
        damage_area = ((XDamageNotifyEvent *)&ev)->area;
    }
    return 1;
}

/* A window may go between listing it and looking at it (a program ending, a
 * box closing): that is no error of ours. */
static int ignore_vanished(Display *d, XErrorEvent *e)
{
    (void)d;
    if (e->error_code == BadWindow || e->error_code == BadDrawable)
        return 0;
    fprintf(stderr, "xwatch: X error %d (request %d)\n", e->error_code, e->request_code);
    exit(1);
}

static Display *open_display(void)
{
    XSetErrorHandler(ignore_vanished);
    Display *d = XOpenDisplay(NULL);
    if (!d) {
        fprintf(stderr, "xwatch: cannot open display %s\n", getenv("DISPLAY") ? getenv("DISPLAY") : "(unset)");
        exit(1);
    }
    return d;
}

static double cpu_ms(pid_t pid);

static int start(char **argv)
{
    const double seconds = atof(argv[0]);
    const int width = atoi(argv[1]), height = atoi(argv[2]);
    argv += 2;
    dpy = open_display();
    root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double t0 = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        close(ConnectionNumber(dpy));
        execvp(argv[1], argv + 1);
        perror("xwatch: exec");
        _exit(127);
    }
    double mapped = -1, cpu = -1;
    while (mapped < 0 && pump(t0 + seconds * 1e3))
        for (int m = 0; m < map_count && mapped < 0; ++m)
            if (width == 0 || (maps[m].width == width && maps[m].height == height)) {
                mapped = now_ms() - t0;
                cpu = cpu_ms(child);
            }
    const double left = t0 + seconds * 1e3 - now_ms();
    if (left > 0)
        usleep((useconds_t)(left * 1e3));

    kill(child, SIGTERM);
    int status;
    struct rusage usage;
    const double kill_deadline = now_ms() + 5000;
    while (wait4(child, &status, WNOHANG, &usage) == 0) {
        if (now_ms() > kill_deadline)
            kill(child, SIGKILL);
        usleep(10000);
    }
    if (mapped < 0)
        printf("first_map_ms=none peak_kb=%ld\n", usage.ru_maxrss);
    else
        printf("first_map_ms=%.1f cpu_ms=%.1f peak_kb=%ld\n", mapped, cpu, usage.ru_maxrss);
    return mapped < 0 ? 2 : 0;
}

/* CPU time the process has used so far, all its threads, in milliseconds:
 * far less disturbed than wall time by other work on a busy machine. */
static double cpu_ms(pid_t pid)
{
    char path[64];
    double total = 0;
    snprintf(path, sizeof path, "/proc/%d/task", (int)pid);
    DIR *tasks = opendir(path);
    if (!tasks)
        return -1;
    struct dirent *task;
    while ((task = readdir(tasks))) {
        if (task->d_name[0] == '.')
            continue;
        char file[320];
        snprintf(file, sizeof file, "/proc/%d/task/%s/schedstat", (int)pid, task->d_name);
        FILE *f = fopen(file, "r");
        unsigned long long on_cpu = 0;
        if (f) {
            if (fscanf(f, "%llu", &on_cpu) == 1)
                total += on_cpu / 1e6;
            fclose(f);
        }
    }
    closedir(tasks);
    return total;
}

static int run(char **argv)
{
    const double t0 = now_ms();
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[0], argv);
        perror("xwatch: exec");
        _exit(127);
    }
    int status;
    struct rusage usage;
    wait4(child, &status, 0, &usage);
    const double wall = now_ms() - t0;
    const double cpu = usage.ru_utime.tv_sec * 1e3 + usage.ru_utime.tv_usec / 1e3 + usage.ru_stime.tv_sec * 1e3
                       + usage.ru_stime.tv_usec / 1e3;
    printf("wall_ms=%.2f cpu_ms=%.2f peak_kb=%ld\n", wall, cpu, usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

/* Counts viewable top-level windows, of the given size unless it is 0 x 0. */
static int viewable(int width, int height)
{
    Window r, parent, *children = NULL;
    unsigned n = 0;
    int found = 0;
    if (!XQueryTree(dpy, root, &r, &parent, &children, &n))
        return 0;
    for (unsigned i = 0; i < n; ++i) {
        XWindowAttributes a;
        if (XGetWindowAttributes(dpy, children[i], &a) && a.map_state == IsViewable && !a.override_redirect
            && (width == 0 || (a.width == width && a.height == height)))
            ++found;
    }
    if (children)
        XFree(children);
    return found;
}

static unsigned long root_pixel(int x, int y)
{
    XImage *image = XGetImage(dpy, root, x, y, 1, 1, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    const unsigned long pixel = XGetPixel(image, 0, 0) & 0xffffff;
    XDestroyImage(image);
    return pixel;
}

static Window window_under_pointer(void)
{
    Window r, child = None;
    int rx, ry, wx, wy;
    unsigned mask;
    XQueryPointer(dpy, root, &r, &child, &rx, &ry, &wx, &wy, &mask);
    return child;
}

/* Sends one input; with min_w > 0, times the repaint it causes; with
 * appear_x >= 0, the first repaint after which that root pixel, having shown
 * `background`, shows another colour. */
static int input(const char *what, int x, int y, KeySym key, int min_w, int min_h, double timeout_ms,
                 int appear_x, int appear_y, unsigned long background)
{
    if (x >= 0)
        XTestFakeMotionEvent(dpy, -1, x, y, 0);
    XSync(dpy, False);
    Damage damage = None;
    if (min_w > 0) {
        const Window window = window_under_pointer();
        if (window == None) {
            fprintf(stderr, "xwatch: no window under the pointer\n");
            return 1;
        }
        damage = XDamageCreate(dpy, window, XDamageReportRawRectangles);
        XSync(dpy, False);
        /* Let what was already on its way land before the input. */
        const double quiet = now_ms() + 150;
        while (pump(quiet))
            ;
        damage_seen = 0;
    }
    int background_seen = appear_x >= 0 && root_pixel(appear_x, appear_y) == background;
    const double t0 = now_ms();
    last_input_ms = t0;
    if (!strcmp(what, "key")) {
        const KeyCode code = XKeysymToKeycode(dpy, key);
        XTestFakeKeyEvent(dpy, code, True, 0);
        XTestFakeKeyEvent(dpy, code, False, 0);
    } else {
        const int clicks = !strcmp(what, "dblclick") ? 2 : 1;
        for (int i = 0; i < clicks; ++i) {
            if (i > 0) { /* a person's double click: the toolkit ignores two at the same instant */
                XFlush(dpy);
                usleep(60000);
            }
            XTestFakeButtonEvent(dpy, 1, True, 0);
            XTestFakeButtonEvent(dpy, 1, False, 0);
        }
    }
    XFlush(dpy);
    if (damage == None)
        return 0;
    const double deadline = t0 + timeout_ms;
    for (;;) {
        if (damage_seen && appear_x >= 0) {
            damage_seen = 0;
            const unsigned long pixel = root_pixel(appear_x, appear_y);
            if (pixel == background) {
                background_seen = 1;
            } else if (background_seen) {
                printf("repaint_ms=%.2f\n", now_ms() - t0);
                fflush(stdout);
                XDamageDestroy(dpy, damage);
                XSync(dpy, False);
                return 0;
            }
        } else if (damage_seen) {
            damage_seen = 0;
            if (damage_area.width >= min_w && damage_area.height >= min_h) {
                printf("repaint_ms=%.2f\n", now_ms() - t0);
                fflush(stdout);
                XDamageDestroy(dpy, damage);
                XSync(dpy, False);
                return 0;
            }
        }
        if (!pump(deadline))
            break;
    }
    printf("repaint_ms=none\n");
    XDamageDestroy(dpy, damage);
    return 2;
}

static int usage(void)
{
    fprintf(stderr,
            "usage: xwatch start SECONDS W H PROGRAM [ARGS...]\n"
            "       xwatch run PROGRAM [ARGS...]\n"
            "       xwatch [-t TIMEOUT_S] STEP...   (count N | fewer N | window W H | map W H | click X Y |\n"
            "                                        dblclick X Y | key KEYSYM | move X Y | pause MS | elapsed;\n"
            "                                        an input step may be followed by: repaint W H |\n"
            "                                        appears X Y RRGGBB)\n");
    return 1;
}

int main(int argc, char **argv)
{
    signal(SIGPIPE, SIG_IGN);
    if (argc >= 6 && !strcmp(argv[1], "start"))
        return start(argv + 2);
    if (argc >= 3 && !strcmp(argv[1], "run"))
        return run(argv + 2);
    int i = 1;
    double timeout_ms = 30e3;
    if (argc > 2 && !strcmp(argv[1], "-t")) {
        timeout_ms = atof(argv[2]) * 1e3;
        i = 3;
    }
    if (i >= argc)
        return usage();
    dpy = open_display();
    root = DefaultRootWindow(dpy);
    int ignored;
    if (!XDamageQueryExtension(dpy, &damage_event, &ignored))
        damage_event = -1;
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

#define NEED(n)            \
    if (i + (n) >= argc)   \
        return usage();
    while (i < argc) {
        const char *step = argv[i];
        const double deadline = now_ms() + timeout_ms;
        if (!strcmp(step, "count")) {
            NEED(1);
            const int n = atoi(argv[i + 1]);
            while (viewable(0, 0) < n)
                if (!pump(deadline))
                    return fprintf(stderr, "xwatch: fewer than %d windows\n", n), 2;
            i += 2;
        } else if (!strcmp(step, "fewer")) {
            NEED(1);
            const int n = atoi(argv[i + 1]);
            while (viewable(0, 0) >= n)
                if (!pump(deadline))
                    return fprintf(stderr, "xwatch: still %d windows or more\n", n), 2;
            i += 2;
        } else if (!strcmp(step, "window")) {
            NEED(2);
            const int w = atoi(argv[i + 1]), h = atoi(argv[i + 2]);
            while (viewable(w, h) == 0)
                if (!pump(deadline))
                    return fprintf(stderr, "xwatch: no %dx%d window\n", w, h), 2;
            i += 3;
        } else if (!strcmp(step, "map")) {
            NEED(2);
            const int w = atoi(argv[i + 1]), h = atoi(argv[i + 2]);
            int found = 0;
            while (!found) {
                for (int m = 0; m < map_count && !found; ++m)
                    if (!maps[m].matched && (w == 0 || (maps[m].width == w && maps[m].height == h)))
                        found = maps[m].matched = 1;
                if (!found && !pump(deadline))
                    return fprintf(stderr, "xwatch: no %dx%d window was mapped\n", w, h), 2;
            }
            i += 3;
        } else if (!strcmp(step, "click") || !strcmp(step, "dblclick") || !strcmp(step, "key")) {
            const int is_key = !strcmp(step, "key");
            NEED(is_key ? 1 : 2);
            KeySym key = NoSymbol;
            int x = -1, y = -1;
            if (is_key) {
                key = XStringToKeysym(argv[i + 1]);
                if (key == NoSymbol)
                    return fprintf(stderr, "xwatch: unknown key %s\n", argv[i + 1]), 1;
                i += 2;
            } else {
                x = atoi(argv[i + 1]);
                y = atoi(argv[i + 2]);
                i += 3;
            }
            int min_w = 0, min_h = 0, appear_x = -1, appear_y = -1;
            unsigned long background = 0;
            if (i < argc && (!strcmp(argv[i], "repaint") || !strcmp(argv[i], "appears"))) {
                const int appears = !strcmp(argv[i], "appears");
                NEED(appears ? 3 : 2);
                if (damage_event < 0)
                    return fprintf(stderr, "xwatch: the X server has no Damage extension\n"), 1;
                if (appears) {
                    appear_x = atoi(argv[i + 1]);
                    appear_y = atoi(argv[i + 2]);
                    background = strtoul(argv[i + 3], NULL, 16);
                    min_w = min_h = 1;
                    i += 4;
                } else {
                    min_w = atoi(argv[i + 1]);
                    min_h = atoi(argv[i + 2]);
                    i += 3;
                }
            }
            const int r = input(step, x, y, key, min_w, min_h, timeout_ms, appear_x, appear_y, background);
            if (r)
                return r;
        } else if (!strcmp(step, "move")) {
            NEED(2);
            XTestFakeMotionEvent(dpy, -1, atoi(argv[i + 1]), atoi(argv[i + 2]), 0);
            XSync(dpy, False);
            i += 3;
        } else if (!strcmp(step, "elapsed")) {
            printf("elapsed_ms=%.2f\n", now_ms() - last_input_ms);
            fflush(stdout);
            ++i;
        } else if (!strcmp(step, "pause")) {
            NEED(1);
            usleep((useconds_t)(atof(argv[i + 1]) * 1e3));
            i += 2;
        } else {
            return usage();
        }
    }
    return 0;
}
