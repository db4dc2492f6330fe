// Commits each fault that the sanitizer build must stop at, so that the tests
// fail should the build ever stop catching them (flags lost or changed), and
// checks that asserts are not compiled out there.

#include <cassert>
#include <csignal>
#include <unistd.h>
#include <cstdio>
#include <cstring>
#include <limits>

int main(int argc, char **argv)
{
    if (argc < 2)
        return 2;
    volatile int big = std::numeric_limits<int>::max();
    volatile double huge = 1e20;
    volatile int zero = 0;
    int result = 0;
    if (!std::strcmp(argv[1], "signed-overflow"))
        result = big + argc;
    else if (!std::strcmp(argv[1], "float-cast-overflow"))
        result = int(huge);
    else if (!std::strcmp(argv[1], "integer-divide-by-zero"))
        result = big / zero;
    else if (!std::strcmp(argv[1], "heap-use-after-free")) {
        int *volatile p = new int[2]{argc, argc};
        delete[] p;
        result = p[1];
    } else if (!std::strcmp(argv[1], "assert")) {
        // The assert's own message is the proof; the abort that follows ends
        // the program with a plain failure code, as the sanitizers do.
        std::signal(SIGABRT, [](int) { _exit(1); });
        assert(argc < 0 && "asserts are live in this build");
    } else
        return 2;
    std::printf("not stopped: %d\n", result);
    return 0;
}
